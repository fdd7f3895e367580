/** \file
 *  Polygons over any coordinate type.
 *  \ingroup geometry
 */
#ifndef TIDE_GEO_POLYGON_H
#define TIDE_GEO_POLYGON_H

#include <vector>
#include "geo/shape.h"

namespace geo
{

/** \brief A simple polygon whose corners have coordinates of type \a C.
 *
 *  The corners go counter-clockwise. The area comes from the shoelace
 *  formula:
 *  <table>
 *  <tr><th>corners</th><th>cost</th><th>exact</th></tr>
 *  <tr><td>3</td><td>O(1)</td><td>yes</td></tr>
 *  <tr><td>n</td><td>O(n)</td><td>for integer C</td></tr>
 *  </table>
 *  \tparam C the coordinate type
 *  \ingroup geometry
 */
template <typename C>
class Polygon : public Shape
{
  public:
    /** The corner type. */
    typedef Vec<C, 2> Corner;

    /** Adds a corner at the end.
     *  \param c the new corner
     */
    void add(const Corner &c) { m_corners.push_back(c); }

    /** The area by the shoelace formula. */
    double area() const override;
    /** The box of the corners. */
    Bounds bounds() const override;
    /** Always #SK_Polygon. */
    ShapeKind kind() const override { return SK_Polygon; }

    /** \todo Reject self-intersecting corner lists. */
    bool isSimple() const;

  private:
    std::vector<Corner> m_corners;
};

/** A triangle is a polygon of three corners; only a name. */
typedef Polygon<double> Triangle;

} // namespace geo

#endif
