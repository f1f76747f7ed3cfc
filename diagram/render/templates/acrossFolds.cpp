// Across-folds ┾ to ╂: X with the elements whose two ends lie on two of its terminals, drawn as
// a three-terminal block by stub-down and side; the stub-down 1 layouts are the upside-down
// images of the stub-down 0 ones.
#include "diagram/render/templates/templateTables.h"

// Returns the text of the across-fold rows; the view refers to a string literal and stays valid
// for the whole run. Every template's before items draw short stubs inward from the left and right
// edges at mid height, and all but ┿ draw a line from the y edge at the cell's horizontal centre.
// Every stub-down 1 branch is a flip of a stub-down 0 one, which the runner turns into a y
// reflection with stub 0 becoming stub 1.
std::string_view acrossFoldRows() {
    // In ╁ and ╉ the 0右 layout is written out in full rather than mirrored. A guard such as
    // a3+a1−sx·max(W2, W1+W3) < −1e-7 draws the filler line to the full width only when the member
    // row is shorter by more than 1e-7, so no zero-length line is drawn. R−h/2 ≤ 1e-7 starts the
    // outer vertical at whichever of mid height and m1's middle has the smaller y, and puts the
    // junction dot at the other.
    return R"rows(
template ┾ 2
size W1+W2+0.5 ; H1+H2+0.375
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m2 [x+sx/4, y+3·sy/8, a2, b2]
  m1 [x+sx/4+a2, y+3·sy/8+b2, a1, b1] side sd stub 0
  V(x+sx/4, y+3·sy/8+b2/2, y+h−b1/2)
  V(x+w−sx/4, y+h−b1/2, y+h/2)
  H(x+sx/4+a2, x+sx/4+a2+a1/2, y+3·sy/8+b2/2)
  H(x+sx/4, x+sx/4+a2, y+3·sy/8+b2+b1/2)
  V(x+sx/4+a2+a1/2, y+sy/4, y+3·sy/8+b2)
  H(x+w/2, x+sx/4+a2+a1/2, y+sy/4)
  V(x+w/2, y, y+sy/4)
  D(x+sx/4, y+h/2)
  D(x+sx/4+a2+a1/2, y+3·sy/8+b2/2)
branch 0右 mirror
branch 1左 flip 0左
branch 1右 flip 0右

template ╆ 2
size W1+W2+0.5 ; H1+H2+0.375
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m1 [x+sx/4, y+3·sy/8+b2, a1, b1] side sd stub 0
  m2 [x+sx/4+a1, y+3·sy/8, a2, b2]
  V(x+sx/4, y+h−b1/2, y+h/2)
  V(x+w−sx/4, y+3·sy/8+b2/2, y+h−b1/2)
  H(x+sx/4+a1, x+sx/4+a1+a2, y+3·sy/8+b2+b1/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+3·sy/8+b2/2)
  V(x+sx/4+a1/2, y+sy/4, y+3·sy/8+b2)
  H(x+w/2, x+sx/4+a1/2, y+sy/4)
  V(x+w/2, y, y+sy/4)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a1/2, y+3·sy/8+b2/2)
branch 0右 mirror
branch 1左 flip 0左
branch 1右 flip 0右

template ┿ 2
size max(W1, W2)+0.5 ; H1+H2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m1 [x+sx/4, y, max(a1, a2), b1] side sd stub 0
  m2 [x+sx/4, y+b1, max(a1, a2), b2]
  V(x+sx/4, y+b1/2, y+h−b2/2)
  V(x+w−sx/4, y+b1/2, y+h−b2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch 0右 mirror
branch 1左 flip 0左
branch 1右 flip 0右

template ╁ 3
size max(W2, W1+W3)+0.5 ; H1+H2+H3+0.375
let R = 3·sy/8+b3+b1/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m3 [x+sx/4, y+3·sy/8, a3, b3]
  m1 [x+sx/4+a3, y+3·sy/8+b3, a1, b1] side sd stub 0
  m2 [x+sx/4, y+3·sy/8+b3+b1, sx·max(W2, W1+W3), b2]
  V(x+sx/4, y+3·sy/8+b3/2, y+h−b2/2)
  if R−h/2 ≤ 1e-7
    V(x+w−sx/4, y+3·sy/8+b3+b1/2, y+h−b2/2)
  else
    V(x+w−sx/4, y+h/2, y+h−b2/2)
  end
  H(x+sx/4, x+sx/4+a3, y+3·sy/8+b3+b1/2)
  if a3+a1−sx·max(W2, W1+W3) < −1e-7
    H(x+sx/4+a3+a1, x+sx/4+sx·max(W2, W1+W3), y+3·sy/8+b3+b1/2)
  end
  H(x+sx/4+a3, x+sx/4+a3+a1/2, y+3·sy/8+b3/2)
  V(x+sx/4+a3+a1/2, y+sy/4, y+3·sy/8+b3)
  H(x+sx/4+a3+a1/2, x+w/2, y+sy/4)
  V(x+w/2, y+sy/4, y)
  D(x+sx/4, y+h/2)
  if R−h/2 ≤ 1e-7
    D(x+w−sx/4, y+h/2)
  else
    D(x+w−sx/4, y+3·sy/8+b3+b1/2)
  end
  D(x+sx/4, y+3·sy/8+b3+b1/2)
  D(x+sx/4+a3+a1/2, y+3·sy/8+b3/2)
branch 0右
  far(m3) [x+sx/4+a1, y+3·sy/8, a3, b3]
  m1 [x+sx/4, y+3·sy/8+b3, a1, b1] side sd stub 0
  far(m2) [x+sx/4, y+3·sy/8+b3+b1, sx·max(W2, W1+W3), b2]
  V(x+w−sx/4, y+3·sy/8+b3/2, y+h−b2/2)
  if R−h/2 ≤ 1e-7
    V(x+sx/4, y+3·sy/8+b3+b1/2, y+h−b2/2)
  else
    V(x+sx/4, y+h/2, y+h−b2/2)
  end
  if a3+a1−sx·max(W2, W1+W3) < −1e-7
    H(x+sx/4+a3+a1, x+sx/4+sx·max(W2, W1+W3), y+3·sy/8+b3/2)
  end
  H(x+sx/4+a1, x+sx/4+sx·max(W2, W1+W3), y+3·sy/8+b3+b1/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+3·sy/8+b3/2)
  V(x+sx/4+a1/2, y+sy/4, y+3·sy/8+b3)
  H(x+sx/4+a1/2, x+w/2, y+sy/4)
  V(x+w/2, y+sy/4, y)
  D(x+w−sx/4, y+h/2)
  if R−h/2 ≤ 1e-7
    D(x+sx/4, y+h/2)
  else
    D(x+sx/4, y+3·sy/8+b3+b1/2)
  end
  D(x+w−sx/4, y+3·sy/8+b3+b1/2)
  D(x+sx/4+a1/2, y+3·sy/8+b3/2)
branch 1左 flip 0左
branch 1右 flip 0右

template ╉ 3
size max(W2, W1+W3)+0.5 ; H1+H2+H3+0.375
let R = 3·sy/8+b3+b1/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m3 [x+sx/4+a1, y+3·sy/8, a3, b3]
  m1 [x+sx/4, y+3·sy/8+b3, a1, b1] side sd stub 0
  m2 [x+sx/4, y+3·sy/8+b3+b1, sx·max(W2, W1+W3), b2]
  V(x+w−sx/4, y+3·sy/8+b3/2, y+h−b2/2)
  if R−h/2 ≤ 1e-7
    V(x+sx/4, y+3·sy/8+b3+b1/2, y+h−b2/2)
  else
    V(x+sx/4, y+h/2, y+h−b2/2)
  end
  if a3+a1−sx·max(W2, W1+W3) < −1e-7
    H(x+sx/4+a3+a1, x+sx/4+sx·max(W2, W1+W3), y+3·sy/8+b3/2)
  end
  H(x+sx/4+a1, x+sx/4+sx·max(W2, W1+W3), y+3·sy/8+b3+b1/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+3·sy/8+b3/2)
  V(x+sx/4+a1/2, y+sy/4, y+3·sy/8+b3)
  H(x+sx/4+a1/2, x+w/2, y+sy/4)
  V(x+w/2, y+sy/4, y)
  D(x+w−sx/4, y+h/2)
  if R−h/2 ≤ 1e-7
    D(x+sx/4, y+h/2)
  else
    D(x+sx/4, y+3·sy/8+b3+b1/2)
  end
  D(x+w−sx/4, y+3·sy/8+b3+b1/2)
  D(x+sx/4+a1/2, y+3·sy/8+b3/2)
branch 0右
  far(m3) [x+sx/4, y+3·sy/8, a3, b3]
  m1 [x+sx/4+a3, y+3·sy/8+b3, a1, b1] side sd stub 0
  far(m2) [x+sx/4, y+3·sy/8+b3+b1, sx·max(W2, W1+W3), b2]
  V(x+sx/4, y+3·sy/8+b3/2, y+h−b2/2)
  if R−h/2 ≤ 1e-7
    V(x+w−sx/4, y+3·sy/8+b3+b1/2, y+h−b2/2)
  else
    V(x+w−sx/4, y+h/2, y+h−b2/2)
  end
  H(x+sx/4, x+sx/4+a3, y+3·sy/8+b3+b1/2)
  if a3+a1−sx·max(W2, W1+W3) < −1e-7
    H(x+sx/4+a3+a1, x+sx/4+sx·max(W2, W1+W3), y+3·sy/8+b3+b1/2)
  end
  H(x+sx/4+a3, x+sx/4+a3+a1/2, y+3·sy/8+b3/2)
  V(x+sx/4+a3+a1/2, y+sy/4, y+3·sy/8+b3)
  H(x+sx/4+a3+a1/2, x+w/2, y+sy/4)
  V(x+w/2, y+sy/4, y)
  D(x+sx/4, y+h/2)
  if R−h/2 ≤ 1e-7
    D(x+w−sx/4, y+h/2)
  else
    D(x+w−sx/4, y+3·sy/8+b3+b1/2)
  end
  D(x+sx/4, y+3·sy/8+b3+b1/2)
  D(x+sx/4+a3+a1/2, y+3·sy/8+b3/2)
branch 1左 flip 0左
branch 1右 flip 0右

template ╀ 3
size W1+W2+W3+0.5 ; H1+max(H2, H3)+0.375
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m2 [x+sx/4, y+3·sy/8, a2, max(b2, b3)]
  m1 [x+sx/4+a2, y+3·sy/8+max(b2, b3), a1, b1] side sd stub 0
  m3 [x+sx/4+a2+a1, y+3·sy/8, a3, max(b2, b3)]
  V(x+sx/4, y+3·sy/8+max(b2, b3)/2, y+h−b1/2)
  V(x+w−sx/4, y+3·sy/8+max(b2, b3)/2, y+h−b1/2)
  H(x+sx/4+a2, x+sx/4+a2+a1, y+3·sy/8+max(b2, b3)/2)
  H(x+sx/4, x+sx/4+a2, y+3·sy/8+max(b2, b3)+b1/2)
  H(x+w−sx/4, x+w−sx/4−a3, y+3·sy/8+max(b2, b3)+b1/2)
  V(x+sx/4+a2+a1/2, y+sy/4, y+3·sy/8+max(b2, b3))
  H(x+sx/4+a2+a1/2, x+w/2, y+sy/4)
  V(x+w/2, y+sy/4, y)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a2+a1/2, y+3·sy/8+max(b2, b3)/2)
branch 0右 mirror
branch 1左 flip 0左
branch 1右 flip 0右

template ╂ 4
size max(W2, W1+W3+W4)+0.5 ; H1+H2+max(H3, H4)+0.375
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m3 [x+sx/4, y+3·sy/8, a3, max(b3, b4)]
  m1 [x+sx/4+a3, y+3·sy/8+max(b3, b4), a1, b1] side sd stub 0
  m4 [x+sx/4+a3+a1, y+3·sy/8, a4, max(b3, b4)]
  m2 [x+sx/4, y+3·sy/8+b1+max(b3, b4), sx·max(W2, W1+W3+W4), b2]
  V(x+sx/4, y+3·sy/8+max(b3, b4)/2, y+h−b2/2)
  V(x+w−sx/4, y+3·sy/8+max(b3, b4)/2, y+h−b2/2)
  H(x+sx/4+a3, x+sx/4+a3+a1, y+3·sy/8+max(b3, b4)/2)
  if a3+a1+a4−sx·max(W2, W1+W3+W4) < −1e-7
    H(x+sx/4+a3+a1+a4, x+sx/4+sx·max(W2, W1+W3+W4), y+3·sy/8+max(b3, b4)/2)
  end
  H(x+sx/4, x+sx/4+a3, y+3·sy/8+max(b3, b4)+b1/2)
  H(x+sx/4+sx·max(W2, W1+W3+W4), x+sx/4+a1+a3, y+3·sy/8+max(b3, b4)+b1/2)
  V(x+sx/4+a3+a1/2, y+sy/4, y+3·sy/8+max(b3, b4))
  H(x+sx/4+a3+a1/2, x+w/2, y+sy/4)
  V(x+w/2, y+sy/4, y)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a3+a1/2, y+3·sy/8+max(b3, b4)/2)
  D(x+sx/4, y+3·sy/8+max(b3, b4)+b1/2)
  D(x+w−sx/4, y+3·sy/8+max(b3, b4)+b1/2)
branch 0右 mirror
branch 1左 flip 0左
branch 1右 flip 0右
)rows";
}
