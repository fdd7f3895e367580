// A fresh temporary directory for one test, removed with everything in it.
#ifndef TESTSUPPORT_TEMPDIR_H
#define TESTSUPPORT_TEMPDIR_H

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class TempDir
{
public:
  TempDir()
  {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lumenta_test_XXXXXX").string();
    char *p = mkdtemp(tmpl.data());
    if (!p)
    {
      // Without the directory every path below would name a place outside
      // the test's own: stop here rather than write there.
      fprintf(stderr, "TempDir: cannot create %s: %s\n", tmpl.c_str(), strerror(errno));
      abort();
    }
    m_path = p;
  }
  ~TempDir()
  {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;

  const std::string &path() const { return m_path; }
  std::string file(const std::string &name) const { return m_path + "/" + name; }
  // Writes `content` into the file `name` below the directory.
  std::string write(const std::string &name, const std::string &content) const
  {
    std::string p = file(name);
    writeFile(p, content);
    return p;
  }
  // Replaces the file at the full path `p` with `content`.
  static void writeFile(const std::string &p, const std::string &content)
  {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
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
