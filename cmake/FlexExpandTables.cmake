# cmake -DIN=<scanner.cpp from flex> -DOUT=<scanner.cpp> -P FlexExpandTables.cmake
#
# A scanner that uses REJECT cannot have flex's full tables, and its match
# loop follows the compressed tables' chains of default states for every
# character it reads. This rewrites that one loop to read one entry of a
# table of every state's next state for every character class, each entry
# worked out from the compressed tables the first time it is needed. The
# automaton is the same; only the look-up changes. A text that does not hold the loop as flex 2.6
# writes it is copied unchanged.
file(READ "${IN}" text)

# The loop's chain walk; with meta-equivalence classes a character's class
# becomes its meta class past a number of states.
set(metaStep "")
set(metaWalk "")
string(REGEX MATCH "if \\( yy_current_state >= ([0-9]+) \\)\n\t\t\t\t\tyy_c = yy_meta\\[yy_c\\];\n" metaText "${text}")
if(metaText)
  set(metaFrom "${CMAKE_MATCH_1}")
  set(metaStep "\t\t\t\tif ( yy_current_state >= ${metaFrom} )\n\t\t\t\t\tyy_c = yy_meta[yy_c];\n")
  set(metaWalk "\t\t\t\tif ( t >= ${metaFrom} )\n\t\t\t\t\tcc = yy_meta[cc];\n")
endif()
set(chain "\t\t\twhile ( yy_chk[yy_base[yy_current_state] + yy_c] != yy_current_state )
\t\t\t\t{
\t\t\t\tyy_current_state = (int) yy_def[yy_current_state];
${metaStep}\t\t\t\t}
\t\t\tyy_current_state = yy_nxt[yy_base[yy_current_state] + yy_c];
\t\t\t*(yy_state_ptr)++ = yy_current_state;
")
set(lookup "\t\t\tyy_expanded_state yy_next = yy_expanded[yy_current_state * yy_expanded_classes + yy_c];
\t\t\tyy_current_state = yy_next ? yy_next : yy_expand_entry(yy_current_state, yy_c);
\t\t\t*(yy_state_ptr)++ = yy_current_state;
")
set(match "yy_match:\n")
set(prepare "\t\tif ( ! yy_expanded && ! yy_expand_tables() )\n\t\t\tYY_FATAL_ERROR( \"out of dynamic memory in yylex()\" );\nyy_match:\n")
set(anchor "/** The main scanner function which does all the work.")

string(FIND "${text}" "${chain}" at)
string(FIND "${text}" "${match}" matchAt)
string(FIND "${text}" "${anchor}" anchorAt)
if(at EQUAL -1 OR matchAt EQUAL -1 OR anchorAt EQUAL -1)
  message(STATUS "${IN}: no match loop to rewrite; the scanner keeps its compressed look-up")
  file(WRITE "${OUT}" "${text}")
  return()
endif()

set(builder [=[
#include <cstdlib>
#include <type_traits>
#include <sys/mman.h>
typedef std::remove_cv<std::remove_reference<decltype(yy_nxt[0])>::type>::type yy_expanded_state;
// Row s, column c: the state after state s reads a character of class c,
// or 0 until it is first needed (no transition leads to state 0).
static yy_expanded_state *yy_expanded = 0;
static int yy_expanded_classes = 0;

static bool yy_expand_tables()
{
	const size_t states = sizeof(yy_accept) / sizeof(yy_accept[0]) - 1;
	int classes = 0;
	for ( int i = 0; i < 256; ++i )
		if ( (int) yy_ec[i] >= classes )
			classes = (int) yy_ec[i] + 1;
	// Zeroed memory that the system gives only where it is written to: a
	// mapping of its own, since an allocator may clear reused memory for
	// calloc, touching every page. Shared with the worker processes forked
	// after it is made, so that an entry one of them works out serves all
	// of them: an entry depends on the tables alone, two processes that
	// work it out at once store the same value, and an entry, aligned and
	// no wider than a word, is read and written whole.
	const size_t bytes = states * classes * sizeof(yy_expanded_state);
	void *table = mmap(0, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
	if ( table == MAP_FAILED )
		table = calloc(states * classes, sizeof(yy_expanded_state));
	yy_expanded = (yy_expanded_state *) table;
	yy_expanded_classes = classes;
	return yy_expanded != 0;
}

// The state after `s` reads a character of class `c`, as the chains of
// default states give it; kept in its row for the next time.
static yy_state_type yy_expand_entry(yy_state_type s, int c)
{
	yy_state_type t = s;
	int cc = c;
	while ( yy_chk[yy_base[t] + cc] != t )
		{
		t = yy_def[t];
@META_WALK@		}
	yy_state_type next = yy_nxt[yy_base[t] + cc];
	yy_expanded[(size_t) s * yy_expanded_classes + c] = (yy_expanded_state) next;
	return next;
}

// Made as the program starts, before any worker is forked.
static const bool yy_expanded_made = yy_expand_tables();

]=])
string(REPLACE "@META_WALK@" "${metaWalk}" builder "${builder}")

string(SUBSTRING "${text}" 0 ${anchorAt} head)
string(SUBSTRING "${text}" ${anchorAt} -1 tail)
string(REPLACE "${chain}" "${lookup}" tail "${tail}")
string(REPLACE "${match}" "${prepare}" tail "${tail}")
file(WRITE "${OUT}" "${head}${builder}${tail}")
