// A fresh temporary directory per test, removed with its files afterwards.
#ifndef TESTS_MODEL_TEMPDIR_H
#define TESTS_MODEL_TEMPDIR_H

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

// Makes a directory of its own under /tmp on construction and removes it on destruction, with
// byte-exact read and write helpers for files in it.
class TempDir
{
public:
    TempDir()
    {
        char tmpl[] = "/tmp/lumenta_model_XXXXXX";
        // The call writes the final name over the X's, so the template has to be a writable array.
        // On failure the path stays empty.
        const char *d = mkdtemp(tmpl);
        m_path = d ? d : "";
    }
    ~TempDir()
    {
        DIR *dir = opendir(m_path.c_str());
        if (dir)
        {
            for (dirent *de; (de = readdir(dir));)
            {
                std::string n = de->d_name;
                // Files directly inside must go first, because rmdir removes nothing but an empty
                // directory.
                if (n != "." && n != "..")
                    unlink((m_path + "/" + n).c_str());
            }
            closedir(dir);
        }
        rmdir(m_path.c_str());
    }
    std::string file(const char *name) const { return m_path + "/" + name; }

    static std::string read(const std::string &path)
    {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static void write(const std::string &path, const std::string &bytes)
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << bytes;
    }

private:
    std::string m_path;
};

#endif
