/** \file
 *  Keyed tables of records.
 *  \ingroup storage
 */
#ifndef TIDE_STORE_TABLE_H
#define TIDE_STORE_TABLE_H

#include <map>
#include <string>
#include "store/record.h"

namespace store
{

/** \brief An ordered table mapping keys of type \a K to records.
 *
 *  Lookups cost O(log n). Iteration follows the key order, which
 *  for geo::Vec keys is the order of geo::Vec::operator<().
 *  \tparam K the key type; needs operator<
 *  \tparam Less the order of the keys, `std::less<K>` unless given
 *  \note Not safe for use from two threads at once.
 *  \ingroup storage
 */
template <typename K, typename Less = std::less<K> >
class Table : public Container
{
  public:
    /** A position in the table. */
    class Cursor
    {
      public:
        /** Moves to the next row.
         *  \return false at the end
         */
        bool next();
        /** The current row's key. */
        const K &key() const;
    };

    /** Inserts or replaces.
     *  \param key the key
     *  \param r the record, copied
     */
    void put(const K &key, const Record &r) { m_rows[key] = r; }

    /** Finds a record.
     *  \param key the key
     *  \return the record or nullptr
     */
    const Record *find(const K &key) const;

    /** The number of rows; overrides Container::count(). */
    std::size_t count() const override { return m_rows.size(); }

    /** A cursor before the first row. */
    Cursor begin() const;

  private:
    std::map<K, Record, Less> m_rows;
};

} // namespace store

#endif
