// Shape-keeping steps of the red-black tree shared by every QMap.
#include "qmap.h"

// The next entry in key order is the smallest of the right subtree or, without one, the first
// ancestor reached from its left side.
QMapNodeBase *qMapSuccessor(QMapNodeBase *x)
{
  // The header's right link names the largest entry, not a child, so the steps below must not run
  // on it.
  if (x->isHeader()) return x; // end() stays where it is
  if (x->right) return x->right->minimum();
  QMapNodeBase *y = x->parent;
  // If the root is itself the largest entry, this climb goes one step too far: x becomes the
  // header and y the root. The header's right link then equals y, which the test after the loop
  // uses to leave x on the header.
  while (x == y->right)
  {
    x = y;
    y = y->parent;
  }
  // Stepping past the rightmost entry climbs to the header.
  if (x->right != y) x = y;
  return x;
}

// Mirror of qMapSuccessor: the largest entry of the left subtree, else the first ancestor reached
// from its right side.
QMapNodeBase *qMapPredecessor(QMapNodeBase *x)
{
  if (x->isHeader()) return x->parent ? x->right : x; // the largest entry; an empty map has none
  if (x->left) return x->left->maximum();
  QMapNodeBase *y = x->parent;
  while (x == y->left)
  {
    x = y;
    y = y->parent;
  }
  return y;
}

// Hangs `n` where `old` hangs: under old's parent, or as the root.
static void replaceChild(QMapNodeBase *old, QMapNodeBase *n, QMapNodeBase *&root)
{
  // The root must be tested first: its parent is the header, whose left and right are the smallest
  // and largest entries, not children. The caller still has to set n's parent, as n may be null.
  if (old == root)
    root = n;
  else if (old == old->parent->left)
    old->parent->left = n;
  else
    old->parent->right = n;
}

// Lifts x's right child y, which must exist, into x's place. Key order is kept: with x 10, y 20
// and y's children 15 and 30, 20 ends on top, 10 becomes its left child and 15 the right child of
// 10.
void QMapPrivateBase::rotateLeft(QMapNodeBase *x, QMapNodeBase *&root)
{
  QMapNodeBase *y = x->right;
  x->right = y->left;
  if (y->left) y->left->parent = x;
  y->parent = x->parent;
  replaceChild(x, y, root);
  y->left = x;
  x->parent = y;
}

void QMapPrivateBase::rotateRight(QMapNodeBase *x, QMapNodeBase *&root)
{
  QMapNodeBase *y = x->left;
  x->left = y->right;
  if (y->right) y->right->parent = x;
  y->parent = x->parent;
  replaceChild(x, y, root);
  y->right = x;
  x->parent = y;
}

// Restores the colour rules after x was linked in as a leaf. Red keeps the number of black nodes
// on each path unchanged, so the only possible breach is a red parent. Adding 10, 20, 30 in turn
// puts red 30 under red 20; rotating at 10 leaves black 20 above red 10 and 30.
void QMapPrivateBase::rebalance(QMapNodeBase *x, QMapNodeBase *&root)
{
  x->color = QMapNodeBase::Red;
  while (x != root && x->parent->color == QMapNodeBase::Red)
  {
    // Exists as a real entry, since a red parent cannot be the root, which is black.
    QMapNodeBase *grand = x->parent->parent;
    if (x->parent == grand->left)
    {
      QMapNodeBase *uncle = grand->right;
      if (uncle && uncle->color == QMapNodeBase::Red)
      {
        // With a red uncle recolouring is enough here, but grand is now red and may clash with its
        // own parent, so continue from there.
        x->parent->color = QMapNodeBase::Black;
        uncle->color = QMapNodeBase::Black;
        grand->color = QMapNodeBase::Red;
        x = grand;
      }
      else
      {
        if (x == x->parent->right)
        {
          // x is an inner grandchild; this turn moves it to the outside, where the single rotation
          // below can settle it.
          x = x->parent;
          rotateLeft(x, root);
        }
        x->parent->color = QMapNodeBase::Black;
        x->parent->parent->color = QMapNodeBase::Red;
        rotateRight(x->parent->parent, root);
      }
    }
    else
    {
      QMapNodeBase *uncle = grand->left;
      if (uncle && uncle->color == QMapNodeBase::Red)
      {
        x->parent->color = QMapNodeBase::Black;
        uncle->color = QMapNodeBase::Black;
        grand->color = QMapNodeBase::Red;
        x = grand;
      }
      else
      {
        if (x == x->parent->left)
        {
          x = x->parent;
          rotateRight(x, root);
        }
        x->parent->color = QMapNodeBase::Black;
        x->parent->parent->color = QMapNodeBase::Red;
        rotateLeft(x->parent->parent, root);
      }
    }
  }
  // Recolouring may have reddened the root. It must be black also for isHeader(), since the root's
  // parent's parent is the root itself too.
  root->color = QMapNodeBase::Black;
}

static bool isBlack(const QMapNodeBase *n) { return !n || n->color == QMapNodeBase::Black; }

// Takes z out of the tree and returns it for the caller to delete. Nodes are relinked rather than
// having their contents copied, so iterators on the other entries stay valid. The three references
// are updated in place.
QMapNodeBase *QMapPrivateBase::removeAndRebalance(QMapNodeBase *z, QMapNodeBase *&root, QMapNodeBase *&leftmost,
                                                  QMapNodeBase *&rightmost)
{
  QMapNodeBase *y = z;
  QMapNodeBase *x;
  QMapNodeBase *xParent;
  if (!y->left)
  {
    x = y->right;
  }
  else if (!y->right)
  {
    x = y->left;
  }
  else
  {
    // As the smallest of the right subtree, y has no left child, so x is all that has to be moved
    // up.
    y = y->right->minimum();
    x = y->right;
  }

  if (y != z)
  {
    // Two children: the successor y takes z's place and z's colour.
    z->left->parent = y;
    y->left = z->left;
    if (y != z->right)
    {
      // x may be null, so its parent is tracked separately for the repair loop.
      xParent = y->parent;
      if (x) x->parent = y->parent;
      y->parent->left = x;
      y->right = z->right;
      z->right->parent = y;
    }
    else
    {
      xParent = y;
    }
    replaceChild(z, y, root);
    y->parent = z->parent;
    // y takes z's colour so that nothing changes at that place; z carries off y's old colour,
    // which decides below whether a black node was lost.
    QMapNodeBase::Color c = y->color;
    y->color = z->color;
    z->color = c;
    y = z; // the node taken out of the tree
  }
  else
  {
    xParent = y->parent;
    if (x) x->parent = y->parent;
    replaceChild(z, x, root);
    // Without a left child the next smallest is in z's right subtree or is its parent. For the
    // last entry the parent is the header, as an empty map needs.
    if (leftmost == z) leftmost = z->right ? x->minimum() : z->parent;
    if (rightmost == z) rightmost = z->left ? x->maximum() : z->parent;
  }

  if (y->color != QMapNodeBase::Red)
  {
    // Paths through x are one black node short. Each round repairs this or moves the shortage one
    // level up.
    while (x != root && isBlack(x))
    {
      if (x == xParent->left)
      {
        QMapNodeBase *w = xParent->right;
        if (w->color == QMapNodeBase::Red)
        {
          // A red sibling is rotated away first, so that the cases below can count on a black one.
          w->color = QMapNodeBase::Black;
          xParent->color = QMapNodeBase::Red;
          rotateLeft(xParent, root);
          w = xParent->right;
        }
        if (isBlack(w->left) && isBlack(w->right))
        {
          w->color = QMapNodeBase::Red;
          x = xParent;
          xParent = xParent->parent;
        }
        else
        {
          if (isBlack(w->right))
          {
            // Only the inner nephew is red; turn it outwards for the final rotation.
            if (w->left) w->left->color = QMapNodeBase::Black;
            w->color = QMapNodeBase::Red;
            rotateRight(w, root);
            w = xParent->right;
          }
          w->color = xParent->color;
          xParent->color = QMapNodeBase::Black;
          if (w->right) w->right->color = QMapNodeBase::Black;
          rotateLeft(xParent, root);
          break;
        }
      }
      else
      {
        QMapNodeBase *w = xParent->left;
        if (w->color == QMapNodeBase::Red)
        {
          w->color = QMapNodeBase::Black;
          xParent->color = QMapNodeBase::Red;
          rotateRight(xParent, root);
          w = xParent->left;
        }
        if (isBlack(w->right) && isBlack(w->left))
        {
          w->color = QMapNodeBase::Red;
          x = xParent;
          xParent = xParent->parent;
        }
        else
        {
          if (isBlack(w->left))
          {
            if (w->right) w->right->color = QMapNodeBase::Black;
            w->color = QMapNodeBase::Red;
            rotateLeft(w, root);
            w = xParent->left;
          }
          w->color = xParent->color;
          xParent->color = QMapNodeBase::Black;
          if (w->left) w->left->color = QMapNodeBase::Black;
          rotateRight(xParent, root);
          break;
        }
      }
    }
    // If x was red, turning it black makes up for the lost node.
    if (x) x->color = QMapNodeBase::Black;
  }
  return y;
}
