/** \file
 *  Fixed-size vectors and their comparisons.
 *  \ingroup geometry
 */
#ifndef TIDE_GEO_VEC_H
#define TIDE_GEO_VEC_H

#include <cstddef>

/** Geometry: vectors, shapes and the tests between them. */
namespace geo
{

/** \brief A vector of \a N coordinates of type \a T.
 *
 *  Vectors compare in lexicographic order, so they can be keys of an
 *  ordered map:
 *  @code
 *  geo::Vec<int, 2> a{{1, 2}}, b{{1, 3}};
 *  if (a < b && !(b < a)) { use(a); }
 *  @endcode
 *  \ingroup geometry
 */
template <typename T, std::size_t N>
class Vec
{
  public:
    /** The type of one coordinate. */
    typedef T value_type;

    /** Coordinate \a i.
     *  \param i the index, below N.
     *  \return a reference to the coordinate.
     */
    T &operator[](std::size_t i) { return m_c[i]; }

    /** Lexicographic order of two vectors.
     *  \param other the vector to compare with.
     *  \return true when this vector sorts before \a other.
     */
    bool operator<(const Vec &other) const;

    /** Equality: every coordinate equal. */
    bool operator==(const Vec &other) const;

    /** The number of coordinates, N. */
    static constexpr std::size_t size() { return N; }

  private:
    T m_c[N];
};

/** A point in the plane. */
typedef Vec<double, 2> Point;

/** Squared distance of two points; cheaper than distance() when only the
 *  order matters.
 *  \param a the first point
 *  \param b the second point
 *  \return the square of the Euclidean distance
 */
double distance2(const Point &a, const Point &b);

/** The Euclidean distance of two points; see distance2().
 *  \param a the first point
 *  \param b the second point
 *  \return the distance, never negative
 */
double distance(const Point &a, const Point &b);

} // namespace geo

#endif
