// Mending the braces of a C-family source text whose braces do not pair up:
// one stray or lost brace would otherwise close or open scopes up to the end
// of the file. The lines tell which brace is the odd one: a closing brace
// stands at the indentation of the line that opened its block.
#ifndef FRONTEND_BRACEBALANCE_H
#define FRONTEND_BRACEBALANCE_H

#include <string>
#include <string_view>
#include <vector>

//! What the language's literals look like, so that braces in them are text.
struct BraceSyntax
{
  bool verbatimStrings = false; //!< C#: @"..." with "" for a quote
  bool textBlocks = false;      //!< Java text blocks, C# raw strings: """..."""
  bool rawStrings = false;      //!< C++: R"delim(...)delim"
  bool lineStrings = false;     //!< Java, C#: a '"' its line does not close quotes nothing
  int tabSize = 4;
};

//! One change made to the text, with the line (from 1) it names.
struct BraceRepair
{
  enum Kind
  {
    DroppedClose, //!< a '}' that closes nothing was made a blank
    DroppedOpen,  //!< a '{' that is never closed was made a blank
    AddedClose,   //!< a '}' was put before the line `line` (0: at the end) for the '{' of `openLine`
    OpenComment,  //!< a "/*" the text never closes was made blanks: it ends at its line
    CutComment    //!< a "/*" after code, whose comment holds a line starting with "/*" (at `line`), was made blanks
  };
  Kind kind;
  int line;
  int openLine;
};

//! Mends `text` into `mended` when its braces (outside comments, strings and
//! character literals) do not pair up, and says what it changed; for a text
//! whose braces pair up, or one no change helps, it returns no change and
//! leaves `mended` alone.
std::vector<BraceRepair> balanceBraces(std::string_view text, const BraceSyntax &syntax, std::string &mended);

#endif
