// Pair shapes ㄈ to ㄥ: A and B side by side, or A above B in one column.
#include "diagram/render/templates/templateTables.h"

// Returns the layout rows for the pair shapes ㄈ through ㄥ. Here A and B either share one middle
// row or are stacked with A above B in a single column. These rows name y coordinates in lets such
// as em, e1 and e4, and they use min, max and mid to choose where a rail stops and where D sits.
// Mirror lists spell out the ∨ part order, with m1 and B left plain and the rest given as far().
// The function returns the text as written.
std::string_view pairRowsColumn() {
    // The delimiter and newline layout match the other tables, and the view stays valid because it
    // points at a literal. The min/max pairs put D at the nearer of em and the midline, and end
    // the rail at the farther one. For example, in ㄈ with b5=1, c=2 and h=6, em is y+2 and y+h/2
    // is y+3. The left rail therefore runs from y+0.5 to y+3, and D lands at y+2. The filler H
    // rows use plain < with no tolerance, unlike the 1e-7 guards in the bridge and bottom-band
    // tables.
    return R"rows(
template ㄈ 6
size max(W5, W1 + W3) + max(W4, W2 + W6) + 1/2 ; H5 + max5(H1, H2, H3, H6) + H4
let c = sy·max5(H1, H2, H3, H6)
let p = max(a5, a1 + a3)
let q = sx·max(W4, W2 + W6)
let em = y + b5 + c/2
let e4 = y + b5 + c + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m5 [x + sx/4, y, p, b5]
  m3 [x + sx/4, y + b5, a3, c]
  m1 [x + sx/4 + a3, y + b5, a1, c] side s1 stub
  m2 [x + sx/4 + p, y + b5, a2, c]
  m6 [x + sx/4 + p + a2, y + b5, a6, c] side s2
  m4 [x + sx/4 + p, y + b5 + c, q, b4]
  if a1 + a3 < p
    H(x + sx/4 + a3 + a1, x + sx/4 + p, em)
  end
  if a2 + a6 < q
    H(x + sx/4 + p + a2 + a6, x + w − sx/4, em)
  end
  V(x + sx/4, y + b5/2, max(em, y + h/2))
  V(x + w − sx/4, e4, min(em, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + a2 + a6/2, y + b5/2)
  V(x + sx/4 + p + a2 + a6/2, y + b5/2, y + b5)
  V(x + sx/4 + a3 + a1/2, y + b5 + c, e4)
  H(x + sx/4 + a3 + a1/2, x + sx/4 + p, e4)
  D(x + sx/4, min(em, y + h/2))
  D(x + w − sx/4, max(em, y + h/2))
branch ∨
  m6 [x + sx/4, y + b5, a6, c] side flip(s2)
  far(m2) [x + sx/4 + a6, y + b5, a2, c]
  far(m4) [x + sx/4, y + b5 + c, q, b4]
  far(m5) [x + sx/4 + q, y, p, b5]
  m1 [x + sx/4 + q, y + b5, a1, c] side flip(s1) stub
  far(m3) [x + sx/4 + q + a1, y + b5, a3, c]
  if a2 + a6 < q
    H(x + sx/4 + a6 + a2, x + sx/4 + q, em)
  end
  if a1 + a3 < p
    H(x + sx/4 + q + a1 + a3, x + w − sx/4, em)
  end
  V(x + w − sx/4, y + b5/2, max(em, y + h/2))
  V(x + sx/4, e4, min(em, y + h/2))
  H(x + sx/4 + q, x + sx/4 + q + a1/2, e4)
  V(x + sx/4 + q + a1/2, e4, y + b5 + c)
  V(x + sx/4 + a6/2, y + b5/2, y + b5)
  H(x + sx/4 + a6/2, x + sx/4 + q, y + b5/2)
  D(x + w − sx/4, min(em, y + h/2))
  D(x + sx/4, max(em, y + h/2))

template ㄌ 6
size W3 + W1 + max(W4, W2 + W6 + W5) + 1/2 ; max5(H1, H2, H3, H5, H6) + H4 + 1/8
let c = sy·max5(H1, H2, H3, H5, H6)
let q = sx·max(W4, W2 + W6 + W5)
let em = y + sy/8 + c/2
let e4 = y + sy/8 + c + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y + sy/8, a3, c]
  m1 [x + sx/4 + a3, y + sy/8, a1, c] side s1 stub
  m2 [x + sx/4 + a3 + a1, y + sy/8, a2, c]
  m6 [x + sx/4 + a3 + a1 + a2, y + sy/8, a6, c] side s2
  m5 [x + sx/4 + a3 + a1 + a2 + a6, y + sy/8, a5, c]
  m4 [x + sx/4 + a3 + a1, y + sy/8 + c, q, b4]
  if a2 + a5 + a6 < q
    H(x + sx/4 + a3 + a1 + a2 + a6 + a5, x + w − sx/4, em)
  end
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, em, e4)
  H(x + sx/4, x + sx/4 + a3 + a1 + a2 + a6/2, y + sy/8)
  V(x + sx/4 + a3 + a1/2, y + sy/8 + c, e4)
  H(x + sx/4 + a3 + a1/2, x + sx/4 + a3 + a1, e4)
  D(x + sx/4, em)
  D(x + w − sx/4, y + h/2)
branch ∨
  far(m5) [x + sx/4, y + sy/8, a5, c]
  m6 [x + sx/4 + a5, y + sy/8, a6, c] side flip(s2)
  far(m2) [x + sx/4 + a5 + a6, y + sy/8, a2, c]
  far(m4) [x + sx/4, y + sy/8 + c, q, b4]
  m1 [x + sx/4 + q, y + sy/8, a1, c] side flip(s1) stub
  far(m3) [x + sx/4 + q + a1, y + sy/8, a3, c]
  if a2 + a5 + a6 < q
    H(x + sx/4 + a5 + a6 + a2, x + sx/4 + q, em)
  end
  V(x + sx/4, em, e4)
  V(x + w − sx/4, y + sy/8, y + h/2)
  V(x + sx/4 + q + a1/2, y + sy/8 + c, e4)
  H(x + sx/4 + q + a1/2, x + sx/4 + q, e4)
  H(x + sx/4 + a5 + a6/2, x + w − sx/4, y + sy/8)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, em)

template ㄏ 7
size max(W5, W1 + W3) + max(W4, W2 + W6 + W7) + 1/2 ; H5 + max5(H1, H2, H3, H6, H7) + H4
let c = sy·max5(H1, H2, H3, H6, H7)
let p = max(a5, a1 + a3)
let q = sx·max(W4, W2 + W6 + W7)
let em = y + b5 + c/2
let e4 = y + b5 + c + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m5 [x + sx/4, y, p, b5]
  m3 [x + sx/4, y + b5, a3, c]
  m1 [x + sx/4 + a3, y + b5, a1, c] side s1 stub
  m2 [x + sx/4 + p, y + b5, a2, c]
  m7 [x + sx/4 + p + a2, y + b5, a7, c] side s2
  m6 [x + sx/4 + p + a2 + a7, y + b5, a6, c]
  m4 [x + sx/4 + p, y + b5 + c, q, b4]
  if a1 + a3 < p
    H(x + sx/4 + a3 + a1, x + sx/4 + p, em)
  end
  if a2 + a6 + a7 < q
    H(x + sx/4 + p + a2 + a6 + a7, x + w − sx/4, em)
  end
  V(x + sx/4, y + b5/2, max(em, y + h/2))
  V(x + w − sx/4, e4, min(em, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + a2 + a7/2, y + b5/2)
  V(x + sx/4 + p + a2 + a7/2, y + b5/2, y + b5)
  V(x + sx/4 + a3 + a1/2, y + b5 + c, e4)
  H(x + sx/4 + a3 + a1/2, x + sx/4 + p, e4)
  D(x + sx/4, min(em, y + h/2))
  D(x + w − sx/4, max(em, y + h/2))
branch ∨
  far(m6) [x + sx/4, y + b5, a6, c]
  m7 [x + sx/4 + a6, y + b5, a7, c] side flip(s2)
  far(m2) [x + sx/4 + a6 + a7, y + b5, a2, c]
  far(m4) [x + sx/4, y + b5 + c, q, b4]
  far(m5) [x + sx/4 + q, y, p, b5]
  m1 [x + sx/4 + q, y + b5, a1, c] side flip(s1) stub
  far(m3) [x + sx/4 + q + a1, y + b5, a3, c]
  if a2 + a6 + a7 < q
    H(x + sx/4 + a6 + a7 + a2, x + sx/4 + q, em)
  end
  if a1 + a3 < p
    H(x + sx/4 + q + a1 + a3, x + w − sx/4, em)
  end
  V(x + w − sx/4, y + b5/2, max(em, y + h/2))
  V(x + sx/4, e4, min(em, y + h/2))
  H(x + sx/4 + q, x + sx/4 + q + a1/2, e4)
  V(x + sx/4 + q + a1/2, e4, y + b5 + c)
  V(x + sx/4 + a6 + a7/2, y + b5/2, y + b5)
  H(x + sx/4 + a6 + a7/2, x + sx/4 + q, y + b5/2)
  D(x + w − sx/4, min(em, y + h/2))
  D(x + sx/4, max(em, y + h/2))

template ㄒ 3
size W2 + max(W1, W3) + 1/2 ; H2 + H1 + H3 + 1/8
let p = sx·max(W1, W3)
let e1 = y + b2 + b1/2
let e3 = y + b2 + b1 + b3/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, a2, b2]
  m1 [x + sx/4 + a2, y + b2, p, b1] side s1
  m3 [x + sx/4 + a2, y + b2 + b1, p, b3] side s2 stub
  V(x + sx/4, y + b2/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e3)
  H(x + sx/4 + a2, x + sx/4 + a2 + p/2, y + b2/2)
  V(x + sx/4 + a2 + p/2, y + b2/2, y + b2)
  V(x + sx/4 + a2, e1, e3)
  H(x + sx/4, x + sx/4 + a2 + p/2, y + b2 + b1 + b3)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror m1, m3, far(m2)

template ㄖ 3
size W2 + max(W1, W3) + 3/4 ; max(H2, H1) + H3 + 1/4
let p = sx·max(W1, W3)
let t = sy·max(H1, H2)
let e1 = y + sy/8 + t/2
let e3 = y + sy/8 + t + b3/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, t] side s1
  m2 [x + sx/2 + p, y + sy/8, a2, t]
  m3 [x + sx/2, y + sy/8 + t, p, b3] side s2 stub
  V(x + sx/4, y + sy/8, y + h − sy/8)
  V(x + w − sx/4, e1, e3)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8 + t + b3)
  V(x + sx/2, e1, e3)
  H(x + sx/2 + p, x + w − sx/4, e3)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, y + h/2)
branch ∨ mirror far(m2), m1, m3

template ㄙ 4
size W2 + max(W1, W4) + W3 + 1/2 ; H2 + max(H1, H3) + H4 + 1/8
let p = sx·max(W1, W4)
let t = sy·max(H1, H3)
let e1 = y + b2 + t/2
let e4 = y + b2 + t + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, a2, b2]
  m1 [x + sx/4 + a2, y + b2, p, t] side s1
  m3 [x + sx/4 + a2 + p, y + b2, a3, t]
  m4 [x + sx/4 + a2, y + b2 + t, p, b4] side s2 stub
  V(x + sx/4, y + b2/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e4)
  H(x + sx/4 + a2, x + sx/4 + a2 + p/2, y + b2/2)
  V(x + sx/4 + a2 + p/2, y + b2/2, y + b2)
  V(x + sx/4 + a2, e1, e4)
  H(x + sx/4, x + sx/4 + a2 + p/2, y + b2 + t + b4)
  H(x + sx/4 + a2 + p, x + w − sx/4, e4)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror far(m3), m1, m4, far(m2)

template ㄩ 4
size max(W2, W3) + max(W1, W4) + 1/2 ; H2 + H1 + H4 + H3
let p = sx·max(W2, W3)
let q = sx·max(W1, W4)
let e1 = y + b2 + b1/2
let e4 = y + b2 + b1 + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, p, b2]
  m3 [x + sx/4, y + b2 + b1 + b4, p, b3]
  m1 [x + sx/4 + p, y + b2, q, b1] side s1
  m4 [x + sx/4 + p, y + b2 + b1, q, b4] side s2 stub
  V(x + sx/4, y + b2/2, y + h − b3/2)
  V(x + w − sx/4, min(e1, y + h/2), max(e4, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + q/2, y + b2/2)
  V(x + sx/4 + p + q/2, y + b2/2, y + b2)
  V(x + sx/4 + p, e1, e4)
  H(x + sx/4 + p, x + sx/4 + p + q/2, y + b2 + b1 + b4 + b3/2)
  V(x + sx/4 + p + q/2, y + b2 + b1 + b4, y + b2 + b1 + b4 + b3/2)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, mid(e1, y + h/2, e4))
branch ∨ mirror m1, m4, far(m2), far(m3)

template ㄝ 4
size W2 + max(W1, W4) + W3 + 1/2 ; H2 + H1 + max(H4, H3) + 1/8
let p = sx·max(W1, W4)
let t = sy·max(H3, H4)
let e1 = y + b2 + b1/2
let e4 = y + b2 + b1 + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, a2, b2]
  m1 [x + sx/4 + a2, y + b2, p, b1] side s1
  m4 [x + sx/4 + a2, y + b2 + b1, p, t] side s2 stub
  m3 [x + sx/4 + a2 + p, y + b2 + b1, a3, t]
  V(x + sx/4, y + b2/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e4)
  H(x + sx/4 + a2, x + sx/4 + a2 + p/2, y + b2/2)
  V(x + sx/4 + a2 + p/2, y + b2/2, y + b2)
  H(x + sx/4 + a2 + p, x + w − sx/4, e1)
  V(x + sx/4 + a2, e1, e4)
  H(x + sx/4, x + sx/4 + a2 + p/2, y + b2 + b1 + t)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror far(m3), m4, m1, far(m2)

template ㄡ 4
size max(W2, W3) + max(W1, W4) + 3/4 ; max(H2, H1) + max(H3, H4) + 1/4
let p = sx·max(W1, W4)
let q = sx·max(W2, W3)
let t = sy·max(H1, H2)
let v = sy·max(H3, H4)
let e1 = y + sy/8 + t/2
let e4 = y + sy/8 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, t] side s1
  m2 [x + sx/2 + p, y + sy/8, q, t]
  m4 [x + sx/2, y + sy/8 + t, p, v] side s2 stub
  m3 [x + sx/2 + p, y + sy/8 + t, q, v]
  V(x + sx/4, y + sy/8, y + h − sy/8)
  V(x + w − sx/4, e1, e4)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8 + t + v)
  V(x + sx/2, e1, e4)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, y + h/2)
branch ∨ mirror far(m2), far(m3), m1, m4

template ㄥ 5
size max(W2, W4) + max(W1, W5) + W3 + 1/2 ; H2 + max(H1, H3) + H5 + H4
let p = sx·max(W2, W4)
let q = sx·max(W1, W5)
let t = sy·max(H1, H3)
let e1 = y + b2 + t/2
let e5 = y + b2 + t + b5/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, p, b2]
  m4 [x + sx/4, y + b2 + t + b5, p, b4]
  m1 [x + sx/4 + p, y + b2, q, t] side s1
  m3 [x + sx/4 + p + q, y + b2, a3, t]
  m5 [x + sx/4 + p, y + b2 + t, q, b5] side s2 stub
  V(x + sx/4, y + b2/2, y + h − b4/2)
  V(x + w − sx/4, min(e1, y + h/2), max(e5, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + q/2, y + b2/2)
  V(x + sx/4 + p + q/2, y + b2/2, y + b2)
  V(x + sx/4 + p, e1, e5)
  H(x + sx/4 + p, x + sx/4 + p + q/2, y + b2 + t + b5 + b4/2)
  V(x + sx/4 + p + q/2, y + b2 + t + b5, y + b2 + t + b5 + b4/2)
  H(x + sx/4 + p + q, x + w − sx/4, e5)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, mid(e1, y + h/2, e5))
branch ∨ mirror far(m3), m1, m5, far(m2), far(m4)
)rows";
}
