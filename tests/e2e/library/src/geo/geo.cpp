/** \file
 *  The shapes' computations.
 */
#include <cmath>
#include "geo/circle.h"
#include "geo/polygon.h"

namespace geo
{

// Computes distances, areas and boxes for the figures. distance() takes the root of distance2(),
// while mayContain() and operator< reach a figure's own bounds() and area() through virtual calls.
double distance2(const Point &a, const Point &b)
{
  Point d = a;
  double dx = d[0] - const_cast<Point &>(b)[0];
  double dy = d[1] - const_cast<Point &>(b)[1];
  return dx * dx + dy * dy;
}

double distance(const Point &a, const Point &b) { return std::sqrt(distance2(a, b)); }

Shape::~Shape() {}

bool Shape::Bounds::contains(const Point &p) const
{
  // Vec::operator[] is non-const, so const points are copied before their coordinates are read.
  Point q = p, l = lo, h = hi;
  return l[0] <= q[0] && q[0] <= h[0] && l[1] <= q[1] && q[1] <= h[1];
}

bool Shape::mayContain(const Point &p) const { return bounds().contains(p); }

bool operator<(const Shape &a, const Shape &b) { return a.area() < b.area(); }

Circle::Circle(const Point &centre, double radius) : m_centre(centre), m_radius(std::fabs(radius)) {}

double Circle::area() const { return M_PI * m_radius * m_radius; }

Shape::Bounds Circle::bounds() const
{
  Bounds b;
  Point c = m_centre;
  // Centre (1, 2) with radius 3 gives lo (-2, -1) and hi (4, 5); a negative radius would swap the
  // corners.
  b.lo[0] = c[0] - m_radius;
  b.lo[1] = c[1] - m_radius;
  b.hi[0] = c[0] + m_radius;
  b.hi[1] = c[1] + m_radius;
  return b;
}

} // namespace geo
