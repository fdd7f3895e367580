/** \file
 *  Reading records.
 */
#include <fstream>
#include "store/table.h"
#include "util/log.h"

namespace store
{

// Trims and splits the file's lines one by one and returns their count, or logs an error and
// returns -1.
int readRecords(const std::string &path, char sep, Container &out)
{
  std::ifstream in(path);
  if (!in)
  {
    util::Logger::global().write(util::Logger::Error, "cannot open " + path);
    return -1;
  }
  TIDE_UNUSED(out);
  int n = 0;
  std::string line;
  while (std::getline(in, line))
  {
    Record r;
    r.fields = util::text::split(util::text::trim(line), sep);
    if (!r.fields.empty()) r.name = r.fields.front();
    // Blank lines count too: split() returns one empty piece for them.
    n++;
  }
  return n;
}

} // namespace store
