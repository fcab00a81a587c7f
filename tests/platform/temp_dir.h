// A fresh folder under the system's temp folder, removed with its contents.
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace lv::test {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("lv-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string(); }
  // Writes `bytes` to `relative`, making its folders.
  void write(const std::string& relative, const std::string& bytes) const {
    const auto p = path / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
};

}  // namespace lv::test
