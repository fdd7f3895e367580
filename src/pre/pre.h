// The C preprocessor: include search, macro definitions and expansion,
// conditional sections, and comments passed through untouched. Every input
// line gives one output line, so the front ends report the right lines.
#ifndef PRE_PRE_H
#define PRE_PRE_H

#include "qcstring.h"

class ArgumentList;
class BufStr;
class FileDef;

void initPreprocessor();
//! Adds `dir` to the include search when it is an existing directory.
void addSearchDir(const char *dir);
//! Appends the preprocessed text of `input` (the content of `fileName` as
//! readInputFile delivered it) to `output`. Not re-entrant.
void preprocessFile(const char *fileName, BufStr &input, BufStr &output);
void preFreeScanner();
void cleanUpPreprocessor();

//----------------------------------------------------------------------------
// What the preprocessor tells the symbol model. The model installs its
// implementation with setPreprocessorHook; without one nothing is recorded
// and every file counts as local (no tag-file reference).

//! A #define line, to become a member of kind define.
struct DefineMemberInfo
{
  QCString fileName;   //!< the file the line was read from
  int lineNr = 1;      //!< line of the #define
  int columnNr = 1;    //!< column of the macro name
  QCString name;
  QCString args;       //!< the parameter list as written, empty for an object-like macro
  QCString initializer;
  FileDef *inputFileDef = 0; //!< the file being preprocessed (the member's file)
  FileDef *fileDef = 0;      //!< the file the line was read from (gets the member inserted), or null
};

class PreprocessorHook
{
public:
  virtual ~PreprocessorHook() {}
  virtual bool isReference(FileDef *fd) = 0;
  virtual QCString docName(FileDef *fd) = 0;
  //! `fd` includes `incFd` (may be null) under the written name `incName`.
  virtual void addIncludeDependency(FileDef *fd, FileDef *incFd, const char *incName, bool local, bool imported,
                                    bool indirect) = 0;
  //! `incFd` includes `fd` under the written name `incName`.
  virtual void addIncludedByDependency(FileDef *fd, FileDef *incFd, const char *incName, bool local,
                                       bool imported) = 0;
  //! `argList` (null when the macro has no parameter list) passes to the hook.
  virtual void addDefineMember(const DefineMemberInfo &info, ArgumentList *argList) = 0;
};

//! Installs `hook` (not owned; null removes it).
void setPreprocessorHook(PreprocessorHook *hook);

//! Test seam: forgets the options read once per run and the headers
//! already read at file scope.
void resetPreprocessorState();

#endif
