/** \file
 *  The shape interface every figure implements.
 *  \ingroup geometry
 */
#ifndef TIDE_GEO_SHAPE_H
#define TIDE_GEO_SHAPE_H

#include "geo/vec.h"

namespace geo
{

/** The kinds of shape the library knows. */
enum ShapeKind
{
  SK_Circle,  /**< a geo::Circle */
  SK_Polygon, /**< a geo::Polygon */
  SK_Other    /**< anything else */
};

/** \brief An abstract plane figure.
 *
 *  Every shape has an area() and a bounding box, Shape::Bounds.
 *  \ingroup geometry
 */
class Shape
{
  public:
    /** An axis-aligned bounding box. */
    struct Bounds
    {
      Point lo; /**< the lower left corner */
      Point hi; /**< the upper right corner */

      /** Whether \a p lies inside or on the border.
       *  \param p the point to test
       *  \return true when inside
       */
      bool contains(const Point &p) const;
    };

    /** Destroys the shape. */
    virtual ~Shape();

    /** \brief The area, never negative.
     *
     *  Zero for a degenerate shape.
     */
    virtual double area() const = 0;

    /** The smallest Bounds holding the whole shape. */
    virtual Bounds bounds() const = 0;

    /** \brief Whether \a p may lie inside: it lies in bounds().
     *
     *  A quick test before an exact one; every figure shares it.
     *  \param p the point to test
     */
    bool mayContain(const Point &p) const;

    /** The kind, for code that cannot use virtual calls. */
    virtual ShapeKind kind() const { return SK_Other; }

    /** Orders shapes by area; a free helper would need friend access.
     *  \param a the left shape
     *  \param b the right shape
     */
    friend bool operator<(const Shape &a, const Shape &b);
};

} // namespace geo

#endif
