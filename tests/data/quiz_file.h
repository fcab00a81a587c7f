// Plain quiz lines "SET-INDEX<TAB>Q<TAB>A<TAB>B<TAB>C<TAB>D" for indexes from..to-1.
#pragma once
#include <string>

namespace lv::test {

inline std::string quizLines(int set, int from, int to) {
  std::string s;
  for (int q = from; q < to; ++q) s += std::to_string(set) + "-" + std::to_string(q) + "\tQ\tA\tB\tC\tD\n";
  return s;
}

}  // namespace lv::test
