/** \file
 *  Records and the container interface.
 *  \ingroup storage
 */
#ifndef TIDE_STORE_RECORD_H
#define TIDE_STORE_RECORD_H

#include <string>
#include "util/text.h"

/** Storage: records, tables and the things that hold them. */
namespace store
{

/** \brief Anything that holds rows.
 *  \ingroup storage
 */
class Container
{
  public:
    virtual ~Container() {}
    /** The number of rows. */
    virtual std::size_t count() const = 0;
    /** Whether count() is zero. */
    bool empty() const { return count() == 0; }
};

/** \brief One row: a name and its fields.
 *
 *  Fields are util::text::Words; util::text::split() makes them from a
 *  line of text.
 *  \ingroup storage
 */
struct Record
{
  std::string name;        /**< the row's name */
  util::text::Words fields; /**< the values, in column order */

  /** Records compare by name only.
   *  \param o the other record
   */
  bool operator<(const Record &o) const { return name < o.name; }
};

/** Reads records from a file, one per line, fields split at \a sep.
 *  \param path the file
 *  \param sep the field separator
 *  \param out receives the records
 *  \return the number read, or -1 when the file cannot be opened
 *  \ingroup storage
 */
int readRecords(const std::string &path, char sep, Container &out);

} // namespace store

#endif
