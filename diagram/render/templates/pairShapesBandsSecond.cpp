// Pair shapes ы to ˊ: the top-line and three-band layouts with B second in its row.
#include "diagram/render/templates/templateTables.h"

// Returns the layout rows for the pair shapes ы through ˊ as one text block. In each shape, parts
// sit in stacked bands, and the part carrying side s2 is placed second in its row. Every template
// follows the same order: a header with its part count, a size line, let bindings, a before
// section, then a ∧ branch and a ∨ branch. Each ∨ branch is either written out in full or given as
// a mirror list. The function only hands back fixed text and does no parsing or checking.
std::string_view pairRowsBandsSecond() {
    // The rows delimiter means the literal ends only at )rows", so the many parentheses need no
    // escaping. The text starts and ends with a newline. A let built from W or H is scaled by sx
    // or sy, while one built from a widths, such as c4 = max(a4, a1+a2), is not. Conditional rows
    // emit a filler H only when a band is wider than its parts. For example, in ю with a3=4, a2=1
    // and a4=2, c3 is 4, and since 3 < 4 the H runs from x+sx/4+a1+3 to the right rail. With b4=1,
    // c2=2 and h=6, the test b4+c2/2 > h/2 is 2 > 3, which is false, so the else rows are used.
    return R"rows(
template ы 6
size max(W4, W1+W2)+max(W3, W5+W6)+0.5 ; H4+max(H5, H6)+max(max(H1, H2), H3)
let c1 = sy·max(max(H1, H2), H3)
let c2 = sy·max(H5, H6)
let c3 = sx·max(W3, W5+W6)
let c4 = max(a4, a1+a2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+b4+c2, a2, c1]
  m1 [x+sx/4+a2, y+b4+c2, a1, c1] side s1
  m3 [x+sx/4+c4, y+b4+c2, c3, c1]
  m6 [x+sx/4+c4, y+b4, a6, c2] side s2
  m4 [x+sx/4, y, c4, b4]
  m5 [x+sx/4+c4+a6, y+b4, a5, c2]
  V(x+sx/4, y+b4/2, y+h−c1/2)
  if b4+c2/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b4+c2/2, y+h−c1/2)
  end
  if a1+a2 < c4
    H(x+sx/4+a1+a2, x+sx/4+c4, y+h−c1/2)
  end
  V(x+sx/4+a2+a1/2, y+b4+c2/2, y+b4+c2)
  H(x+sx/4+a2+a1/2, x+sx/4+c4, y+b4+c2/2)
  H(x+sx/4+c4, x+sx/4+c4+a6/2, y+b4/2)
  V(x+sx/4+c4+a6/2, y+b4/2, y+b4)
  if a5+a6 < c3
    H(x+sx/4+c4+a6+a5, x+w−sx/4, y+b4+c2/2)
  end
  D(x+sx/4, y+h/2)
  if b4+c2/2 > h/2
    D(x+w−sx/4, y+b4+c2/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m3) [x+sx/4, y+b4+c2, c3, c1]
  far(m5) [x+sx/4, y+b4, a5, c2]
  m6 [x+sx/4+a5, y+b4, a6, c2] side flip(s2)
  far(m4) [x+sx/4+c3, y, c4, b4]
  m1 [x+sx/4+c3, y+b4+c2, a1, c1] side flip(s1)
  far(m2) [x+sx/4+c3+a1, y+b4+c2, a2, c1]
  if b4+c2/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b4+c2/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−c1/2)
  V(x+sx/4+a5+a6/2, y+b4/2, y+b4)
  H(x+sx/4+a5+a6/2, x+sx/4+c3, y+b4/2)
  H(x+sx/4+a5+a6, x+sx/4+c3+a1/2, y+b4+c2/2)
  V(x+sx/4+c3+a1/2, y+b4+c2/2, y+b4+c2)
  if a1+a2 < c4
    H(x+sx/4+c3+a1+a2, x+w−sx/4, y+h−c1/2)
  end
  if b4+c2/2 > h/2
    D(x+sx/4, y+b4+c2/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ь 3
size W1+W2+W3+0.5 ; 0.125+max(H2, H3)+H1
let c = sy·max(H2, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+c, a1, b1] side s1
  m2 [x+sx/4+a1, y+sy/8, a2, c]
  m3 [x+sx/4+a1+a2, y+sy/8, a3, c] side s2
  V(x+sx/4, y+sy/8, y+h−b1/2)
  V(x+w−sx/4, y+sy/8+c/2, y+h−b1/2)
  H(x+sx/4+a1, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+a1/2, y+sy/8+c/2, y+sy/8+c)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+c/2)
  H(x+sx/4, x+w−sx/4−a3/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror m3, far(m2), m1

template э 4
size W3+W1+W2+W4+0.5 ; 0.125+max(H2, H4)+max(H1, H3)
let c1 = sy·max(H1, H3)
let c2 = sy·max(H2, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8+c2, a3, c1]
  m1 [x+sx/4+a3, y+sy/8+c2, a1, c1] side s1
  m2 [x+sx/4+a1+a3, y+sy/8, a2, c2]
  m4 [x+sx/4+a3+a1+a2, y+sy/8, a4, c2] side s2
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  H(x+sx/4+a3+a1, x+w−sx/4, y+h−c1/2)
  V(x+sx/4+a3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+sy/8+c2/2)
  H(x+sx/4, x+w−sx/4−a4/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror m4, far(m2), m1, far(m3)

template ю 4
size W1+max(W3, W2+W4)+0.5 ; 0.125+max(H2, H4)+max(H1, H3)
let c1 = sy·max(H1, H3)
let c2 = sy·max(H2, H4)
let c3 = max(a3, a2+a4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+c2, a1, c1] side s1
  m3 [x+sx/4+a1, y+sy/8+c2, c3, c1]
  m2 [x+sx/4+a1, y+sy/8, a2, c2]
  m4 [x+sx/4+a1+a2, y+sy/8, a4, c2] side s2
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+sx/4+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+c2/2)
  if a2+a4 < c3
    H(x+sx/4+a1+a2+a4, x+w−sx/4, y+sy/8+c2/2)
  end
  H(x+sx/4, x+sx/4+a1+a2+a4/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m3) [x+sx/4, y+sy/8+c2, c3, c1]
  m4 [x+sx/4, y+sy/8, a4, c2] side flip(s2)
  far(m2) [x+sx/4+a4, y+sy/8, a2, c2]
  m1 [x+sx/4+c3, y+sy/8+c2, a1, c1] side flip(s1)
  V(x+sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+w−sx/4, y+sy/8, y+h−c1/2)
  H(x+sx/4+a4+a2, x+sx/4+c3+a1/2, y+sy/8+c2/2)
  V(x+w−sx/4−a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a4/2, x+w−sx/4, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template я 4
size max(W1, W3)+W2+W4+0.5 ; H3+max(H2, H4)+H1
let c1 = sy·max(H2, H4)
let c2 = sx·max(W1, W3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b3+c1, c2, b1] side s1
  m2 [x+sx/4+c2, y+b3, a2, c1]
  m4 [x+sx/4+c2+a2, y+b3, a4, c1] side s2
  m3 [x+sx/4, y, c2, b3]
  V(x+sx/4, y+b3/2, y+h−b1/2)
  if b3+c1/2 > h/2
    V(x+w−sx/4, y+h−b1/2, y+h/2)
  else
    V(x+w−sx/4, y+b3+c1/2, y+h−b1/2)
  end
  H(x+sx/4+c2, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+c2/2, y+b3+c1/2, y+b3+c1)
  H(x+sx/4+c2/2, x+sx/4+c2, y+b3+c1/2)
  H(x+sx/4+c2, x+sx/4+c2+a2+a4/2, y+b3/2)
  V(x+sx/4+c2+a2+a4/2, y+b3/2, y+b3)
  D(x+sx/4, y+h/2)
  if b3+c1/2 > h/2
    D(x+w−sx/4, y+b3+c1/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨ mirror m4, far(m2), m1, far(m3)

template ㄅ 4
size W1+W2+W4+W3+0.5 ; 0.125+max5(H2, H3, H4, 0, 0)+H1
let c = sy·max5(H2, H3, H4, 0, 0)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+c, a1, b1] side s1
  m2 [x+sx/4+a1, y+sy/8, a2, c]
  m4 [x+sx/4+a1+a2, y+sy/8, a4, c] side s2
  m3 [x+sx/4+a1+a2+a4, y+sy/8, a3, c]
  V(x+sx/4, y+sy/8, y+h−b1/2)
  V(x+w−sx/4, y+sy/8+c/2, y+h−b1/2)
  H(x+sx/4+a1, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+a1/2, y+sy/8+c/2, y+sy/8+c)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+c/2)
  H(x+sx/4, x+sx/4+a1+a2+a4/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror far(m3), m4, far(m2), m1

template ㄉ 5
size W3+W1+max(W4, W2+W5)+0.5 ; 0.125+max(H2, H5)+max(max(H1, H3), H4)
let c1 = sy·max(max(H1, H3), H4)
let c2 = sy·max(H2, H5)
let c3 = sx·max(W4, W2+W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8+c2, a3, c1]
  m1 [x+sx/4+a3, y+sy/8+c2, a1, c1] side s1
  m4 [x+sx/4+a1+a3, y+sy/8+c2, c3, c1]
  m2 [x+sx/4+a3+a1, y+sy/8, a2, c2]
  m5 [x+sx/4+a2+a1+a3, y+sy/8, a5, c2] side s2
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+sx/4+a3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+sy/8+c2/2)
  if a2+a5 < c3
    H(x+sx/4+a1+a2+a3+a5, x+w−sx/4, y+sy/8+c2/2)
  end
  H(x+sx/4, x+sx/4+a1+a2+a3+a5/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y+sy/8+c2, c3, c1]
  m5 [x+sx/4, y+sy/8, a5, c2] side flip(s2)
  far(m2) [x+sx/4+a5, y+sy/8, a2, c2]
  m1 [x+sx/4+c3, y+sy/8+c2, a1, c1] side flip(s1)
  far(m3) [x+sx/4+c3+a1, y+sy/8+c2, a3, c1]
  V(x+sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+w−sx/4, y+sy/8, y+h−c1/2)
  H(x+sx/4+a5/2, x+w−sx/4, y+sy/8)
  H(x+sx/4+a5+a2, x+sx/4+c3+a1/2, y+sy/8+c2/2)
  V(x+sx/4+c3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template ˇ 5
size max(W4, W1+W3)+W2+W5+0.5 ; H4+max(H2, H5)+max(H1, H3)
let c1 = sy·max(H1, H3)
let c2 = sy·max(H2, H5)
let c3 = max(a4, a1+a3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+b4+c2, a3, c1]
  m1 [x+sx/4+a3, y+b4+c2, a1, c1] side s1
  m2 [x+sx/4+c3, y+b4, a2, c2]
  m5 [x+sx/4+c3+a2, y+b4, a5, c2] side s2
  m4 [x+sx/4, y, c3, b4]
  V(x+sx/4, y+b4/2, y+h−c1/2)
  if b4+c2/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b4+c2/2, y+h−c1/2)
  end
  H(x+sx/4+a3+a1, x+w−sx/4, y+h−c1/2)
  V(x+sx/4+a3+a1/2, y+b4+c2/2, y+b4+c2)
  H(x+sx/4+a3+a1/2, x+sx/4+c3, y+b4+c2/2)
  H(x+sx/4+c3, x+sx/4+c3+a2+a5/2, y+b4/2)
  V(x+sx/4+c3+a2+a5/2, y+b4/2, y+b4)
  D(x+sx/4, y+h/2)
  if b4+c2/2 > h/2
    D(x+w−sx/4, y+b4+c2/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  m5 [x+sx/4, y+b4, a5, c2] side flip(s2)
  far(m2) [x+sx/4+a5, y+b4, a2, c2]
  far(m4) [x+sx/4+a5+a2, y, c3, b4]
  m1 [x+sx/4+a5+a2, y+b4+c2, a1, c1] side flip(s1)
  far(m3) [x+sx/4+a5+a2+a1, y+b4+c2, a3, c1]
  if b4+c2/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b4+c2/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−c1/2)
  V(x+sx/4+a5/2, y+b4/2, y+b4)
  H(x+sx/4+a5/2, x+sx/4+a5+a2, y+b4/2)
  H(x+sx/4+a5+a2, x+sx/4+a5+a2+a1/2, y+b4+c2/2)
  V(x+sx/4+a5+a2+a1/2, y+b4+c2/2, y+b4+c2)
  if a1+a3 < c3
    H(x+sx/4+a5+a2+a1+a3, x+w−sx/4, y+h−c1/2)
  end
  H(x+sx/4, x+sx/4+a5+a2, y+h−c1/2)
  if b4+c2/2 > h/2
    D(x+sx/4, y+b4+c2/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ˋ 5
size W3+W1+W2+W5+W4+0.5 ; 0.125+max5(H2, H4, H5, 0, 0)+max(H1, H3)
let c1 = sy·max(H1, H3)
let c2 = sy·max5(H2, H4, H5, 0, 0)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8+c2, a3, c1]
  m1 [x+sx/4+a3, y+sy/8+c2, a1, c1] side s1
  m2 [x+sx/4+a1+a3, y+sy/8, a2, c2]
  m5 [x+sx/4+a1+a3+a2, y+sy/8, a5, c2] side s2
  m4 [x+sx/4+a1+a3+a2+a5, y+sy/8, a4, c2]
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  H(x+sx/4+a1+a3, x+w−sx/4, y+h−c1/2)
  V(x+sx/4+a3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+sy/8+c2/2)
  H(x+sx/4, x+sx/4+a1+a3+a2+a5/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror far(m4), m5, far(m2), m1, far(m3)

template ㄓ 5
size max(W1, W4)+max(W3, W2+W5)+0.5 ; H4+max(H2, H5)+max(H1, H3)
let c1 = sy·max(H1, H3)
let c2 = sy·max(H2, H5)
let c3 = sx·max(W1, W4)
let c4 = sx·max(W3, W2+W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b4+c2, c3, c1] side s1
  m3 [x+sx/4+c3, y+b4+c2, c4, c1]
  m2 [x+sx/4+c3, y+b4, a2, c2]
  m5 [x+sx/4+c3+a2, y+b4, a5, c2] side s2
  m4 [x+sx/4, y, c3, b4]
  V(x+sx/4, y+b4/2, y+h−c1/2)
  if b4+c2/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b4+c2/2, y+h−c1/2)
  end
  V(x+sx/4+c3/2, y+b4+c2/2, y+b4+c2)
  H(x+sx/4+c3/2, x+sx/4+c3, y+b4+c2/2)
  if c4 > a2+a5
    H(x+sx/4+c3+a2+a5, x+w−sx/4, y+b4+c2/2)
  end
  H(x+sx/4+c3, x+sx/4+c3+a2+a5/2, y+b4/2)
  V(x+sx/4+c3+a2+a5/2, y+b4/2, y+b4)
  D(x+sx/4, y+h/2)
  if b4+c2/2 > h/2
    D(x+w−sx/4, y+b4+c2/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m3) [x+sx/4, y+b4+c2, c4, c1]
  m5 [x+sx/4, y+b4, a5, c2] side flip(s2)
  far(m2) [x+sx/4+a5, y+b4, a2, c2]
  m1 [x+sx/4+c4, y+b4+c2, c3, c1] side flip(s1)
  far(m4) [x+sx/4+c4, y, c3, b4]
  if b4+c2/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b4+c2/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−c1/2)
  V(x+sx/4+a5/2, y+b4/2, y+b4)
  H(x+sx/4+a5/2, x+sx/4+c4, y+b4/2)
  H(x+sx/4+a5+a2, x+sx/4+c4+c3/2, y+b4+c2/2)
  V(x+sx/4+c4+c3/2, y+b4+c2/2, y+b4+c2)
  if b4+c2/2 > h/2
    D(x+sx/4, y+b4+c2/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ˊ 5
size W1+max(W3, W2+W4+W5)+0.5 ; 0.125+max5(H2, H4, H5, 0, 0)+max(H1, H3)
let c1 = sy·max(H1, H3)
let c2 = sy·max5(H2, H4, H5, 0, 0)
let c3 = sx·max(W3, W2+W4+W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+c2, a1, c1] side s1
  m3 [x+sx/4+a1, y+sy/8+c2, c3, c1]
  m2 [x+sx/4+a1, y+sy/8, a2, c2]
  m5 [x+sx/4+a1+a2, y+sy/8, a5, c2] side s2
  m4 [x+sx/4+a1+a2+a5, y+sy/8, a4, c2]
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+sx/4+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+c2/2)
  if c3 > a2+a4+a5
    H(x+sx/4+a1+a2+a4+a5, x+w−sx/4, y+sy/8+c2/2)
  end
  H(x+sx/4, x+sx/4+a1+a2+a5/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y+sy/8, a4, c2]
  m5 [x+sx/4+a4, y+sy/8, a5, c2] side flip(s2)
  far(m2) [x+sx/4+a4+a5, y+sy/8, a2, c2]
  far(m3) [x+sx/4, y+sy/8+c2, c3, c1]
  m1 [x+sx/4+c3, y+sy/8+c2, a1, c1] side flip(s1)
  V(x+sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+w−sx/4, y+sy/8, y+h−c1/2)
  H(x+sx/4+a4+a5/2, x+w−sx/4, y+sy/8)
  H(x+sx/4+a4+a5+a2, x+sx/4+c3+a1/2, y+sy/8+c2/2)
  V(x+sx/4+c3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
)rows";
}
