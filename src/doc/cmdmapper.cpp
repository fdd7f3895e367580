// The command and tag tables of the documentation language.
#include "doc/cmdmapper.h"

#include "qcstring.h"

// Commands, looked up case-sensitively. Synonyms share an id.
static const CommandMap cmdMap[] = {{"addindex", CMD_ADDINDEX},
                                    {"&", CMD_AMP},
                                    {"anchor", CMD_ANCHOR},
                                    {"@", CMD_AT},
                                    {"b", CMD_BOLD},
                                    {"\\", CMD_BSLASH},
                                    {"c", CMD_CODE},
                                    {"p", CMD_CODE},
                                    {"copydoc", CMD_COPYDOC},
                                    {"$", CMD_DOLLAR},
                                    {"dontinclude", CMD_DONTINCLUDE},
                                    {"dotfile", CMD_DOTFILE},
                                    {"a", CMD_EMPHASIS},
                                    {"e", CMD_EMPHASIS},
                                    {"em", CMD_EMPHASIS},
                                    {"endcode", CMD_ENDCODE},
                                    {"endhtmlonly", CMD_ENDHTMLONLY},
                                    {"endlatexonly", CMD_ENDLATEXONLY},
                                    {"endlink", CMD_ENDLINK},
                                    {"endsecreflist", CMD_ENDSECREFLIST},
                                    {"endverbatim", CMD_ENDVERBATIM},
                                    {"endxmlonly", CMD_ENDXMLONLY},
                                    {"form", CMD_FORMULA},
                                    {">", CMD_GREATER},
                                    {"#", CMD_HASH},
                                    {"htmlinclude", CMD_HTMLINCLUDE},
                                    {"htmlonly", CMD_HTMLONLY},
                                    {"image", CMD_IMAGE},
                                    {"include", CMD_INCLUDE},
                                    {"internal", CMD_INTERNAL},
                                    {"_internalref", CMD_INTERNALREF},
                                    {"_itemscope", CMD_ITEMSCOPE},
                                    {"latexonly", CMD_LATEXONLY},
                                    {"<", CMD_LESS},
                                    {"arg", CMD_LI},
                                    {"li", CMD_LI},
                                    {"line", CMD_LINE},
                                    {"n", CMD_LINEBREAK},
                                    {"link", CMD_LINK},
                                    {"%", CMD_PERCENT},
                                    {"ref", CMD_REF},
                                    {"refitem", CMD_REFITEM},
                                    {"secreflist", CMD_SECREFLIST},
                                    {"section", CMD_SECTION},
                                    {"subpage", CMD_SUBPAGE},
                                    {"subsection", CMD_SUBSECTION},
                                    {"subsubsection", CMD_SUBSUBSECTION},
                                    {"paragraph", CMD_PARAGRAPH},
                                    {"skip", CMD_SKIP},
                                    {"skipline", CMD_SKIPLINE},
                                    {"code", CMD_STARTCODE},
                                    {"javalink", CMD_JAVALINK},
                                    {"javavalue", CMD_JAVAVALUE},
                                    {"until", CMD_UNTIL},
                                    {"verbatim", CMD_VERBATIM},
                                    {"verbinclude", CMD_VERBINCLUDE},
                                    {"xmlonly", CMD_XMLONLY},
                                    {"dot", CMD_DOT},
                                    {"enddot", CMD_ENDDOT},
                                    {"msc", CMD_MSC},
                                    {"endmsc", CMD_ENDMSC},
                                    {"manonly", CMD_MANONLY},
                                    {"endmanonly", CMD_ENDMANONLY},
                                    {"includelineno", CMD_INCLUDELINENO},
                                    {"inheritdoc", CMD_INHERITDOC},
                                    {"copybrief", CMD_COPYBRIEF},
                                    {"copydetails", CMD_COPYDETAILS},
                                    {"\"", CMD_QUOTE},
                                    {"mscfile", CMD_MSCFILE},
                                    {"::", CMD_DCOLON},
                                    {"cite", CMD_CITE},
                                    {"snippet", CMD_SNIPPET},
                                    {"rtfonly", CMD_RTFONLY},
                                    {"endrtfonly", CMD_ENDRTFONLY},
                                    {"rtfonly", CMD_RTFONLY}, // harmless duplicate: same id
                                    {"|", CMD_PIPE},
                                    {"vhdlflow", CMD_VHDLFLOW},
                                    {"docbookonly", CMD_DOCBOOKONLY},
                                    {"enddocbookonly", CMD_ENDDOCBOOKONLY},
                                    {"attention", CMD_ATTENTION},
                                    {"author", CMD_AUTHOR},
                                    {"authors", CMD_AUTHORS},
                                    {"date", CMD_DATE},
                                    {"exception", CMD_EXCEPTION},
                                    {"throw", CMD_EXCEPTION},
                                    {"throws", CMD_EXCEPTION},
                                    {"invariant", CMD_INVARIANT},
                                    {"note", CMD_NOTE},
                                    {"par", CMD_PAR},
                                    {"param", CMD_PARAM},
                                    {"post", CMD_POST},
                                    {"pre", CMD_PRE},
                                    {"remark", CMD_REMARK},
                                    {"remarks", CMD_REMARK},
                                    {"result", CMD_RETURN},
                                    {"return", CMD_RETURN},
                                    {"returns", CMD_RETURN},
                                    {"retval", CMD_RETVAL},
                                    {"sa", CMD_SEE},
                                    {"see", CMD_SEE},
                                    {"since", CMD_SINCE},
                                    {"version", CMD_VERSION},
                                    {"warning", CMD_WARNING},
                                    {"xrefitem", CMD_XREFITEM},
                                    {"tparam", CMD_TPARAM},
                                    {"copyright", CMD_COPYRIGHT},
                                    {0, 0}};

// HTML and XML documentation tags, looked up by their lower-case name.
static const CommandMap htmlTagMap[] = {{"center", HTML_CENTER},
                                        {"table", HTML_TABLE},
                                        {"caption", HTML_CAPTION},
                                        {"small", HTML_SMALL},
                                        {"code", HTML_CODE},
                                        {"dfn", HTML_CODE},
                                        {"img", HTML_IMG},
                                        {"pre", HTML_PRE},
                                        {"sub", HTML_SUB},
                                        {"sup", HTML_SUP},
                                        {"tr", HTML_TR},
                                        {"td", HTML_TD},
                                        {"th", HTML_TH},
                                        {"ol", HTML_OL},
                                        {"ul", HTML_UL},
                                        {"li", HTML_LI},
                                        {"var", HTML_EMPHASIS},
                                        {"em", HTML_EMPHASIS},
                                        {"i", HTML_EMPHASIS},
                                        {"hr", HTML_HR},
                                        {"dl", HTML_DL},
                                        {"dt", HTML_DT},
                                        {"dd", HTML_DD},
                                        {"br", HTML_BR},
                                        {"a", HTML_A},
                                        {"strong", HTML_BOLD},
                                        {"b", HTML_BOLD},
                                        {"p", HTML_P},
                                        {"h1", HTML_H1},
                                        {"h2", HTML_H2},
                                        {"h3", HTML_H3},
                                        {"h4", HTML_H4},
                                        {"h5", HTML_H5},
                                        {"h6", HTML_H6},
                                        {"span", HTML_SPAN},
                                        {"div", HTML_DIV},
                                        {"blockquote", HTML_BLOCKQUOTE},
                                        {"tt", XML_C},
                                        {"kbd", XML_C},
                                        {"c", XML_C},
                                        {"description", XML_DESCRIPTION},
                                        {"example", XML_EXAMPLE},
                                        {"exception", XML_EXCEPTION},
                                        {"include", XML_INCLUDE},
                                        {"item", XML_ITEM},
                                        {"list", XML_LIST},
                                        {"listheader", XML_LISTHEADER},
                                        {"para", XML_PARA},
                                        {"param", XML_PARAM},
                                        {"paramref", XML_PARAMREF},
                                        {"permission", XML_PERMISSION},
                                        {"remarks", XML_REMARKS},
                                        {"returns", XML_RETURNS},
                                        {"see", XML_SEE},
                                        {"seealso", XML_SEEALSO},
                                        {"summary", XML_SUMMARY},
                                        {"term", XML_TERM},
                                        {"typeparam", XML_TYPEPARAM},
                                        {"typeparamref", XML_TYPEPARAMREF},
                                        {"value", XML_VALUE},
                                        {"inheritdoc", XML_INHERITDOC},
                                        {0, 0}};

// Copies a table into a dictionary once, so that map() need not scan the rows. The case flag is
// only remembered here: names go in exactly as the table spells them and map() does the folding. A
// table used with caseSensitive false must therefore be written in lower case throughout, or its
// mixed-case rows could not be found.
Mapper::Mapper(const CommandMap *cm, bool caseSensitive) : m_map(89), m_cs(caseSensitive)
{
  // The dictionary holds pointers, so it is made the owner of the ints allocated below; they are
  // released together with the mapper and need no destructor code of their own.
  m_map.setAutoDelete(TRUE);
  // The end is marked by a row with a null name, as no length is passed in. A table without that
  // {0, 0} row would be read past its end, and a row placed after it would be ignored.
  for (const CommandMap *p = cm; p->cmdName; p++)
  {
    // Each row gets an int of its own, also where synonyms share an id: "a", "e" and "em" make
    // three entries that all hold CMD_EMPHASIS. The name "rtfonly" is inserted twice, which
    // changes no answer because both rows carry the same id; repeated names with different ids
    // would make the result depend on the row order.
    m_map.insert(p->cmdName, new int(p->cmdId));
  }
}

// Turns a name into its id, with 0 for a null, empty or unknown name. No table row should use 0 as
// a real id, since callers could not tell it from a miss. With the tag table "BR" is folded to
// "br" and gives HTML_BR; with the command table "Li" stays as it is, matches neither "li" nor any
// other row, and gives 0.
int Mapper::map(const char *name)
{
  // Works on a string object of its own, so folding the case leaves the caller's text alone.
  QCString n = name;
  if (!m_cs) n = n.lower();
  // Null and empty names end here, so the dictionary is not asked for a key that no table
  // contains.
  if (n.isEmpty()) return 0;
  int *result = m_map.find(n);
  // Hands out the value and not the pointer, because the int belongs to the dictionary and goes
  // away with it.
  return result ? *result : 0;
}

// The commands whose block is meant for one output format. Only the opening commands are listed,
// so "endhtmlonly" does not count, nor do "verbatim" and "code". There is no closing null row: the
// loops below take the size from the array itself, and this table must not be given to a Mapper,
// which relies on that row. Names and ids repeat those of cmdMap, so a new command of this sort
// needs a row in both tables.
static const CommandMap formatOnlyCommands[] = {{"htmlonly", CMD_HTMLONLY}, {"latexonly", CMD_LATEXONLY},
                                                {"manonly", CMD_MANONLY},   {"rtfonly", CMD_RTFONLY},
                                                {"xmlonly", CMD_XMLONLY},   {"docbookonly", CMD_DOCBOOKONLY}};

// Takes an id as map() returns it, which covers every synonym that shares the id. A literal 0 as
// argument selects this overload and not the one for names.
bool isFormatOnlyCommand(int cmdId)
{
  for (const CommandMap &c : formatOnlyCommands)
  {
    if (c.cmdId == cmdId) return true;
  }
  return false;
}

// The same question for a name that has not been mapped yet, given without its leading command
// character. It reads the constant table directly, so it works whether or not the mappers exist at
// that moment. The two overloads agree as long as each row pairs a name with the id it has in
// cmdMap.
bool isFormatOnlyCommand(const char *name)
{
  for (const CommandMap &c : formatOnlyCommands)
  {
    // qstrcmp yields 0 for equal texts and respects letter case, as the command mapper does:
    // "xmlonly" matches, "XmlOnly" does not. A null name equals no row and ends in false.
    if (qstrcmp(c.cmdName, name) == 0) return true;
  }
  return false;
}

// Built before main runs, each once, and freed by the clean-up at the end.
Mapper *Mappers::cmdMapper = new Mapper(cmdMap, true);
// False makes the tag lookup ignore case, so "<TABLE>" and "<table>" lead to the same id. Both
// tables are constant data and thus ready before these constructors run, but the initializer of a
// global in another source file cannot count on the mappers being there already.
Mapper *Mappers::htmlTagMapper = new Mapper(htmlTagMap, false);

// Brings back the mappers after freeMappers(). Right after program start both pointers are already
// set and the call changes nothing, so it may be repeated freely. Each pointer is tested by
// itself, and an existing mapper is kept along with any pointers to it.
void Mappers::createMappers()
{
  // Table and flag must stay the same as in the static definitions above; otherwise lookups would
  // answer differently after a free and a new creation than they did at start.
  if (cmdMapper == 0) cmdMapper = new Mapper(cmdMap, true);
  if (htmlTagMapper == 0) htmlTagMapper = new Mapper(htmlTagMap, false);
}

// Releases both mappers and, through their dictionaries, all the ids stored in them. Pointers to a
// mapper that were copied earlier are dangling afterwards, and createMappers() has to run before
// the next lookup. A second call in a row does no harm, since deleting a null pointer has no
// effect. Nothing here is locked, so no other thread may be using a mapper meanwhile.
void Mappers::freeMappers()
{
  delete cmdMapper;
  // The zero is what createMappers() tests for; with the old address left in place it would take
  // the deleted mapper for a live one and not build another.
  cmdMapper = 0;
  delete htmlTagMapper;
  htmlTagMapper = 0;
}
