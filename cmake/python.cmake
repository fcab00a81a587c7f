# The Python that runs the asset tools and the script tests. The picture tools
# read and write PNG with Pillow (Debian's python3-pil, which
# scripts/install-deps.sh installs). A Python of one's own found first on
# PATH (pyenv, a virtual env) often lacks it: then Debian's /usr/bin/python3
# is taken when it has Pillow. -DPython3_EXECUTABLE=... chooses one outright.
function(lv_python_has_pillow python result)
  execute_process(COMMAND "${python}" -c "import PIL.Image" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

if(NOT DEFINED CACHE{Python3_EXECUTABLE})
  find_program(lv_path_python NAMES python3 NO_CACHE)
  foreach(candidate ${lv_path_python} /usr/bin/python3)
    if(EXISTS "${candidate}")
      lv_python_has_pillow("${candidate}" lv_has_pillow)
      if(lv_has_pillow)
        set(Python3_EXECUTABLE "${candidate}" CACHE FILEPATH "Python 3 with Pillow, for the asset tools and the script tests")
        break()
      endif()
    endif()
  endforeach()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
lv_python_has_pillow("${Python3_EXECUTABLE}" lv_has_pillow)
if(NOT lv_has_pillow)
  message(FATAL_ERROR "${Python3_EXECUTABLE} cannot import PIL (Pillow), which the picture tools need: "
                      "install python3-pil (scripts/install-deps.sh does), or name a Python that has it "
                      "with -DPython3_EXECUTABLE=...")
endif()
