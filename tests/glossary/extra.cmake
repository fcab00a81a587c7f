# docs/glossary.md comes from the headers; every design name is explained.
add_test(NAME glossary.explained_and_current
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/glossary_test.py ${CMAKE_SOURCE_DIR})
set_tests_properties(glossary.explained_and_current PROPERTIES LABELS content)
