// The tokens of the VHDL tokenizer, written once: the token numbers the
// grammar reads, the reserved words (in the order of the keyword table) and
// the delimiters (in the order the tokenizer tries them, a longer one before
// its prefix). Each list is an X-macro: define the row macro, include the
// list.
#ifndef VHDL_VHDLTOKENS_H
#define VHDL_VHDLTOKENS_H

// VHDL_LITERAL_TOKEN(name, number)
#define VHDL_LITERAL_TOKENS(X)                                                                                         \
  X(t_ABSTRLIST, 258)                                                                                                  \
  X(t_CHARLIST, 259)                                                                                                   \
  X(t_DIGIT, 260)                                                                                                      \
  X(t_STRING, 261)                                                                                                     \
  X(t_LETTER, 262)                                                                                                     \
  X(t_ToolDir, 417)

// VHDL_RESERVED_WORD(word, name, number): 115 words
#define VHDL_RESERVED_WORDS(X)                                                                                         \
  X("abs", t_ABS, 399)                                                                                                 \
  X("access", t_ACCESS, 263)                                                                                           \
  X("after", t_AFTER, 264)                                                                                             \
  X("alias", t_ALIAS, 265)                                                                                             \
  X("all", t_ALL, 266)                                                                                                 \
  X("and", t_AND, 267)                                                                                                 \
  X("architecture", t_ARCHITECTURE, 268)                                                                               \
  X("array", t_ARRAY, 269)                                                                                             \
  X("assert", t_ASSERT, 270)                                                                                           \
  X("assume", t_ASSUME, 354)                                                                                           \
  X("assume_guarantee", t_ASSUME_GUARANTEE, 353)                                                                       \
  X("attribute", t_ATTRIBUTE, 271)                                                                                     \
  X("begin", t_BEGIN, 272)                                                                                             \
  X("block", t_BLOCK, 273)                                                                                             \
  X("body", t_BODY, 274)                                                                                               \
  X("buffer", t_BUFFER, 275)                                                                                           \
  X("bus", t_BUS, 276)                                                                                                 \
  X("case", t_CASE, 277)                                                                                               \
  X("component", t_COMPONENT, 278)                                                                                     \
  X("configuration", t_CONFIGURATION, 279)                                                                             \
  X("constant", t_CONSTANT, 280)                                                                                       \
  X("context", t_CONTEXT, 355)                                                                                         \
  X("cover", t_COVER, 356)                                                                                             \
  X("default", t_DEFAULT, 357)                                                                                         \
  X("disconnect", t_DISCONNECT, 281)                                                                                   \
  X("downto", t_DOWNTO, 282)                                                                                           \
  X("else", t_ELSE, 283)                                                                                               \
  X("elsif", t_ELSIF, 284)                                                                                             \
  X("end", t_END, 285)                                                                                                 \
  X("entity", t_ENTITY, 286)                                                                                           \
  X("exit", t_EXIT, 287)                                                                                               \
  X("fairness", t_FAIRNESS, 358)                                                                                       \
  X("file", t_FILE, 288)                                                                                               \
  X("for", t_FOR, 289)                                                                                                 \
  X("force", t_FORCE, 359)                                                                                             \
  X("function", t_FUNCTION, 290)                                                                                       \
  X("generate", t_GENERATE, 291)                                                                                       \
  X("generic", t_GENERIC, 292)                                                                                         \
  X("group", t_GROUP, 342)                                                                                             \
  X("guarded", t_GUARDED, 293)                                                                                         \
  X("if", t_IF, 294)                                                                                                   \
  X("impure", t_IMPURE, 340)                                                                                           \
  X("in", t_IN, 295)                                                                                                   \
  X("inertial", t_INERTIAL, 360)                                                                                       \
  X("inout", t_INOUT, 296)                                                                                             \
  X("is", t_IS, 297)                                                                                                   \
  X("label", t_LABEL, 298)                                                                                             \
  X("library", t_LIBRARY, 299)                                                                                         \
  X("linkage", t_LINKAGE, 300)                                                                                         \
  X("literal", t_LITERAL, 361)                                                                                         \
  X("loop", t_LOOP, 301)                                                                                               \
  X("map", t_MAP, 302)                                                                                                 \
  X("mod", t_MOD, 394)                                                                                                 \
  X("nand", t_NAND, 303)                                                                                               \
  X("new", t_NEW, 304)                                                                                                 \
  X("next", t_NEXT, 305)                                                                                               \
  X("nor", t_NOR, 306)                                                                                                 \
  X("not", t_NOT, 398)                                                                                                 \
  X("null", t_NULL, 307)                                                                                               \
  X("of", t_OF, 308)                                                                                                   \
  X("on", t_ON, 309)                                                                                                   \
  X("open", t_OPEN, 310)                                                                                               \
  X("or", t_OR, 311)                                                                                                   \
  X("others", t_OTHERS, 312)                                                                                           \
  X("out", t_OUT, 313)                                                                                                 \
  X("package", t_PACKAGE, 314)                                                                                         \
  X("parameter", t_PARAMETER, 362)                                                                                     \
  X("port", t_PORT, 315)                                                                                               \
  X("postponed", t_POSTPONED, 343)                                                                                     \
  X("procedure", t_PROCEDURE, 316)                                                                                     \
  X("process", t_PROCESS, 317)                                                                                         \
  X("property", t_PROPERTY, 364)                                                                                       \
  X("protected", t_PROTECTED, 363)                                                                                     \
  X("pure", t_PURE, 341)                                                                                               \
  X("range", t_RANGE, 318)                                                                                             \
  X("record", t_RECORD, 319)                                                                                           \
  X("register", t_REGISTER, 320)                                                                                       \
  X("reject", t_REJECT, 365)                                                                                           \
  X("release", t_RELEASE, 366)                                                                                         \
  X("restrict", t_RESTRICT, 367)                                                                                       \
  X("restrict_guarantee", t_RESTRICT_GUARANTEE, 368)                                                                   \
  X("rem", t_REM, 393)                                                                                                 \
  X("report", t_REPORT, 321)                                                                                           \
  X("rol", t_ROL, 351)                                                                                                 \
  X("ror", t_ROR, 350)                                                                                                 \
  X("return", t_RETURN, 322)                                                                                           \
  X("select", t_SELECT, 323)                                                                                           \
  X("sequence", t_SEQUENCE, 369)                                                                                       \
  X("severity", t_SEVERITY, 324)                                                                                       \
  X("signal", t_SIGNAL, 325)                                                                                           \
  X("shared", t_SHARED, 344)                                                                                           \
  X("sla", t_SLA, 348)                                                                                                 \
  X("sll", t_SLL, 346)                                                                                                 \
  X("sra", t_SRA, 347)                                                                                                 \
  X("srl", t_SRL, 349)                                                                                                 \
  X("strong", t_STRONG, 370)                                                                                           \
  X("subtype", t_SUBTYPE, 326)                                                                                         \
  X("then", t_THEN, 327)                                                                                               \
  X("to", t_TO, 328)                                                                                                   \
  X("transport", t_TRANSPORT, 329)                                                                                     \
  X("type", t_TYPE, 330)                                                                                               \
  X("unaffected", t_UNAFFECTED, 352)                                                                                   \
  X("units", t_UNITS, 331)                                                                                             \
  X("until", t_UNTIL, 332)                                                                                             \
  X("use", t_USE, 333)                                                                                                 \
  X("variable", t_VARIABLE, 334)                                                                                       \
  X("vmode", t_VMODE, 371)                                                                                             \
  X("vprop", t_VPROP, 372)                                                                                             \
  X("vunit", t_VUNIT, 373)                                                                                             \
  X("wait", t_WAIT, 335)                                                                                               \
  X("when", t_WHEN, 336)                                                                                               \
  X("while", t_WHILE, 337)                                                                                             \
  X("with", t_WITH, 338)                                                                                               \
  X("xor", t_XOR, 339)                                                                                                 \
  X("xnor", t_XNOR, 345)

// VHDL_DELIMITER(text, name, number)
#define VHDL_DELIMITERS(X)                                                                                             \
  X("&", t_Ampersand, 389)                                                                                             \
  X("'", t_Apostrophe, 401)                                                                                            \
  X("(", t_LeftParen, 402)                                                                                             \
  X(")", t_RightParen, 403)                                                                                            \
  X("**", t_DoubleStar, 400)                                                                                           \
  X("*", t_Star, 396)                                                                                                  \
  X("+", t_Plus, 391)                                                                                                  \
  X(",", t_Comma, 404)                                                                                                 \
  X("-", t_Minus, 390)                                                                                                 \
  X(":=", t_VarAsgn, 405)                                                                                              \
  X(":", t_Colon, 406)                                                                                                 \
  X(";", t_Semicolon, 407)                                                                                             \
  X("<=", t_LESym, 385)                                                                                                \
  X(">=", t_GESym, 383)                                                                                                \
  X("<", t_LTSym, 386)                                                                                                 \
  X(">", t_GTSym, 384)                                                                                                 \
  X("=", t_EQSym, 388)                                                                                                 \
  X("/=", t_NESym, 387)                                                                                                \
  X("=>", t_Arrow, 408)                                                                                                \
  X("<>", t_Box, 409)                                                                                                  \
  X("<<", t_SLSL, 374)                                                                                                 \
  X(">>", t_SRSR, 375)                                                                                                 \
  X("??", t_QQ, 376)                                                                                                   \
  X("?>=", t_QGT, 377)                                                                                                 \
  X("?<=", t_QLT, 378)                                                                                                 \
  X("?>", t_QG, 379)                                                                                                   \
  X("?<", t_QL, 380)                                                                                                   \
  X("?=", t_QEQU, 381)                                                                                                 \
  X("?/=", t_QNEQU, 382)                                                                                               \
  X("?", t_Q, 412)                                                                                                     \
  X("|", t_Bar, 410)                                                                                                   \
  X(".", t_Dot, 411)                                                                                                   \
  X("/", t_Slash, 395)                                                                                                 \
  X("@", t_At, 413)                                                                                                    \
  X("^", t_Neg, 414)                                                                                                   \
  X("[", t_LEFTBR, 415)                                                                                                \
  X("]", t_RIGHTBR, 416)

// Turns the three X-macro lists into one unscoped enum, so a token's spelling and its number come
// from the same row wherever a list is expanded. The values are the ints that vhdlScanYYlex
// returns and that getParsedLine and setParsedLine take; 0 is kept for the end of the text, so no
// row may use it. Every row carries its number explicitly, so moving or inserting a row changes no
// other token. C++ accepts two enumerators with equal values, so a number given twice compiles
// here and makes the two tokens indistinguishable to the grammar. The numbers used run from 258 to
// 417, with 392 and 397 free.
enum VhdlToken {
// Row shape for the literal list, whose rows have two fields because these tokens stand for a
// class of texts and have no fixed spelling: X(t_DIGIT, 260) becomes "t_DIGIT = 260,". The comma
// belongs to the row, so rows can follow one another without a separator, and the one left after
// the last row is allowed in an enum.
#define VHDL_TOKEN_LITERAL_ROW(name, number) name = number,
// Row shape for the two lists with three fields. The spelling is accepted and dropped, since a
// string cannot be part of an enumerator: X("abs", t_ABS, 399) becomes "t_ABS = 399,". Delimiter
// rows have the same three fields in the same order, so X("**", t_DoubleStar, 400) goes through
// this macro too; a field added to just one of the two lists would stop this enum from compiling.
#define VHDL_TOKEN_WORD_ROW(word, name, number) name = number,
  // The lists stand side by side with no comma between them, because each row already ends in its
  // own. Their order here has no effect on the values: t_ToolDir is 417 although it comes before
  // t_ABS with 399, and t_ACCESS after that is 263. All three lists share one set of names, so a
  // name used in two of them is a compile error. The row macros are passed in as arguments and
  // undefined after use, while the lists stay defined, so other code can expand them again with a
  // row shape of its own.
  VHDL_LITERAL_TOKENS(VHDL_TOKEN_LITERAL_ROW) VHDL_RESERVED_WORDS(VHDL_TOKEN_WORD_ROW)
      VHDL_DELIMITERS(VHDL_TOKEN_WORD_ROW)
#undef VHDL_TOKEN_LITERAL_ROW
#undef VHDL_TOKEN_WORD_ROW
};

// Pairs a spelling with its token number for lookups at run time, where the enum alone has only
// the numbers. The table of these rows is declared without a size, so code that includes this
// header cannot apply sizeof to it and has to walk it until it meets token -1. The rows are not in
// strict alphabetical order, for example "rem" follows "restrict_guarantee" and "xnor" follows
// "xor", so a binary search over them would miss words.
struct VhdlKeywordRow
{
  // The reserved words are listed in lower case, while VHDL ignores case in them, so a source text
  // such as "ENTITY" matches "entity" only when the comparison ignores case or the text is lowered
  // first. The row holds just a pointer and frees nothing, so the characters must outlive the
  // table, as string literals do.
  const char *word;
  // An int and not a VhdlToken, because the closing row holds -1, which is no enumerator; an
  // enumerator converts to int without a cast. As the token numbers are all positive, -1 cannot be
  // mistaken for a word, and the end of the table is to be tested on this field before the row's
  // word is used.
  int token;
};

//! The reserved words in table order, ending with a row of token -1.
extern const VhdlKeywordRow vhdlReservedWords[];

#endif
