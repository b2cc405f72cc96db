// The floor of a program that reads a settings file: a process that reads one
// file into memory, in one buffer, and ends.
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: read_whole_file FILE\n", stderr);
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) return 1;
  std::string bytes(std::filesystem::file_size(argv[1]), '\0');
  const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return read == bytes.size() ? 0 : 1;
}
