/** \file
 *  Shapes of the plane.
 */
namespace geo {
/** A square with sides parallel to the axes.
 *  The corners are kept in clockwise order, unlike the tessellation.
 */
class Square
{
public:
    /** The area of the square. */
    double area() const;
};
/** A point of the plane, made of two coordinates. */
struct Point
{
    double x; //!< The abscissa.
};
}
/** A class named with a non-ASCII letter. */
class Ärger
{
};
/** \mainpage Shapes library
 *  Welcome to the shapes, a library of polygonal figures.
 */
/** \page layout Layout conventions
 *  Sides are measured in millimetres.
 */
