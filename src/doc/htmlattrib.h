// The attributes of an HTML or XML tag found in documentation text.
#ifndef DOC_HTMLATTRIB_H
#define DOC_HTMLATTRIB_H

#include "qcstring.h"
#include "qlist.h"

struct HtmlAttrib
{
  QCString name;
  QCString value;
};

//! The ordered attributes of one tag. The list always owns copies of its
//! entries: appending stores a fresh copy (so a temporary may be appended),
//! and clearing, removing or destroying deletes them whatever the
//! auto-delete flag says.
class HtmlAttribList : public QList<HtmlAttrib>
{
public:
  HtmlAttribList() {}
  HtmlAttribList(const HtmlAttribList &l) : QList<HtmlAttrib>() { copyFrom(l); }
  ~HtmlAttribList() override { clear(); }
  HtmlAttribList &operator=(const HtmlAttribList &l)
  {
    if (&l != this)
    {
      clear();
      copyFrom(l);
    }
    return *this;
  }

  //! Each attribute as ` name="value"`, values not escaped. Walks the list
  //! with its own current position.
  QCString toString()
  {
    QCString result;
    for (HtmlAttrib *att = first(); att; att = next())
    {
      result += " ";
      result += att->name;
      result += "=\"";
      result += att->value;
      result += "\"";
    }
    return result;
  }

private:
  void copyFrom(const HtmlAttribList &l)
  {
    QListIterator<HtmlAttrib> it(l);
    for (HtmlAttrib *att; (att = it.current()); ++it) append(att);
  }
  Item newItem(Item d) override { return new HtmlAttrib(*static_cast<HtmlAttrib *>(d)); }
  void deleteItem(Item d) override { delete static_cast<HtmlAttrib *>(d); }
};

//! Walks an attribute list without touching its current position.
class HtmlAttribListIterator : public QListIterator<HtmlAttrib>
{
public:
  HtmlAttribListIterator(const HtmlAttribList &l) : QListIterator<HtmlAttrib>(l) {}
};

#endif
