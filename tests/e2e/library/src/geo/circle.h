/** \file
 *  Circles.
 *  \ingroup geometry
 */
#ifndef TIDE_GEO_CIRCLE_H
#define TIDE_GEO_CIRCLE_H

#include "geo/shape.h"

namespace geo
{

/** \brief A circle given by centre & radius.
 *
 *  The radius is kept non-negative: the constructor takes its absolute
 *  value.
 *  \ingroup geometry
 */
class Circle : public Shape
{
  public:
    /** Makes a circle.
     *  \param centre the centre point
     *  \param radius the radius; a negative value is made positive
     */
    Circle(const Point &centre, double radius);

    /** \copydoc Shape::area() */
    double area() const override;
    /** The square around the circle. */
    Bounds bounds() const override;
    /** Always #SK_Circle. */
    ShapeKind kind() const override { return SK_Circle; }

    /** The radius. */
    double radius() const { return m_radius; }

  private:
    Point m_centre;
    double m_radius;
};

} // namespace geo

#endif
