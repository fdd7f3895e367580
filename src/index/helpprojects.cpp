#include "index/helpprojects.h"

#include "base/portable.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "index/docsets.h"
#include "index/eclipsehelp.h"
#include "index/ftvhelp.h"
#include "index/htmlhelp.h"
#include "doc/indexintf.h"
#include "index/qhp.h"
#include "qdir.h"

namespace
{

// Runs the user's tool, the program named as configured; the arguments are
// ours and quoted. `failure` is the message, without its line end.
bool runToolInHtmlOutput(const QCString &tool, const QCString &args, const char *failure)
{
  QString oldDir = QDir::currentDirPath();
  QCString htmlOutput = options().HTML_OUTPUT;
  if (!QDir::setCurrent(htmlOutput))
  {
    err("failed to change to directory %s\n", htmlOutput.data());
    return false;
  }
  portable_sysTimerStart();
  int status = portable_system(tool, args, FALSE);
  portable_sysTimerStop();
  if (status == PORTABLE_TIMED_OUT)
    err("%s: %s\n", failure, portable_statusText(status).data());
  else if (status != 0)
    err("%s\n", failure);
  QDir::setCurrent(oldDir);
  return status == 0;
}

} // namespace

void registerHelpIndexSinks(IndexList *list)
{
  // The tree comes first: it writes its files when it is finalized, and the
  // help projects that follow it list them.
  if (options().GENERATE_TREEVIEW) list->addIndex(new FTVHelp(TRUE));
  if (options().GENERATE_ECLIPSEHELP) list->addIndex(new EclipseHelp);
  if (options().GENERATE_HTMLHELP) list->addIndex(new HtmlHelp);
  if (options().GENERATE_QHP) list->addIndex(new Qhp);
  if (options().GENERATE_DOCSET) list->addIndex(new DocSets);
}

QCString getQchFileName()
{
  QCString qchFile = options().QCH_FILE;
  if (!qchFile.isEmpty()) return qchFile;
  QCString projectName = options().PROJECT_NAME;
  QCString versionText = options().PROJECT_NUMBER;
  if (projectName.isEmpty()) projectName = "index";
  if (!versionText.isEmpty()) projectName += "-" + versionText;
  return "../qch/" + projectName + ".qch";
}

bool runHtmlHelpCompiler()
{
  return runToolInHtmlOutput(options().HHC_LOCATION, portable_shellQuote("index.hhp"),
                             "failed to run html help compiler on index.hhp");
}

bool runQHelpGenerator()
{
  // The project name is part of the output name: quoted for the shell.
  QCString args = portable_shellQuote(Qhp::getQhpFileName()) + " -o " + portable_shellQuote(getQchFileName());
  return runToolInHtmlOutput(options().QHG_LOCATION, args, "failed to run qhelpgenerator on index.qhp");
}
