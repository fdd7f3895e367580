/** \file
 * Declarations whose texts need quoting — in Perl and AutoGen alike.
 */

/** A macro with arguments. */
#define MAX(a, b) ((a) > (b) ? (a) : (b))
/** A macro without arguments. */
#define LIMIT 10

/** Colours — a dash, a quote ' and a backslash \\ in one text. */
enum Colour { Red, Green = 2 };

int f(int n = 0);

/** Adds two numbers — quickly. */
int add(int x, int y);

/** Calls f. */
int caller();

/** Calls a tool. */
int useTool();

/** A namespace with a member group. */
namespace ns
{
/** \name Tools
 * @{
 */
/** The first tool. */
void tool1();
/** The second tool. */
void tool2();
/** @} */
}

/** A class with two member groups. */
class Grouped
{
  public:
    /** \name First
     * @{
     */
    /** One. */
    void one();
    /** @} */
    /** \name Second
     * @{
     */
    /** Two. */
    void two();
    /** @} */
};

/** A base. */
class Base
{
};

/** Derived — it's a subclass. */
class Derived : protected Base
{
};

/** Characters that need escaping. */
enum Ch { Slash = '\\', Quote = '\'' };
