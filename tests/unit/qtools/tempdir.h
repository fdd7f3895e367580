// A fresh temporary directory for one test, removed with everything in it.
#ifndef TEMPDIR_H
#define TEMPDIR_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class TempDir
{
public:
  TempDir()
  {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lumenta_test_XXXXXX").string();
    char *p = mkdtemp(tmpl.data());
    if (p) m_path = p;
  }
  ~TempDir()
  {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
  }
  const std::string &path() const { return m_path; }
  std::string file(const std::string &name) const { return m_path + "/" + name; }
  // Writes `content` into the file `name` below the directory.
  std::string write(const std::string &name, const std::string &content) const
  {
    std::string p = file(name);
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  static std::string read(const std::string &p)
  {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

private:
  std::string m_path;
};

#endif
