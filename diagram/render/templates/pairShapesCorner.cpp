// Pair shapes ┘ to ┝: stacked columns and corner leads.
#include "diagram/render/templates/templateTables.h"

// Returns a view over one raw string literal that has static storage duration, so the view stays
// valid for the whole run and needs no freeing. The view's size is in bytes, so the box glyphs, ∧,
// ∨, · and − each take more than one byte under a UTF-8 execution character set. The text starts
// with a newline right after the opening delimiter and ends with one before the closing delimiter,
// so a reader of these rows sees a leading empty line.
std::string_view pairRowsCorner() {
    // Blocks are separated by blank lines. Each block opens with a "template" header of a glyph
    // and a count, and the count equals the number of m-numbered entries that follow, for example
    // seven for ┘ and three for ┐. Every block has the same two H rows under "before". Each ∨
    // branch is either written out or given as a "mirror" list naming as many entries as the
    // count. Only the first six blocks tag their s2 entry with "stub". A worked size line: for ┐
    // with W1=2, W2=3, W3=1 and each H at 1, the width is 3+1=4 and the height is 3+1/4=3.25.
    return R"rows(
template ┘ 7
size max(W3, W5) + W2 + max(W1, W7) + max(W4, W6) + 1/2 ; H3 + max(H1, H4) + max5(H2, H6, H7) + H5
let p = sx·max(W3, W5)
let q = sx·max(W1, W7)
let r = sx·max(W4, W6)
let c = sy·max(H1, H4)
let t = sy·max5(H2, H6, H7)
let e1 = y + b3 + c/2
let e7 = y + b3 + c + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, p, b3]
  m5 [x + sx/4, y + b3 + c + t, p, b5]
  m1 [x + sx/4 + p + a2, y + b3, q, c] side s1
  m4 [x + sx/4 + p + a2 + q, y + b3, r, c]
  m2 [x + sx/4 + p, y + b3 + c, a2, t]
  m7 [x + sx/4 + p + a2, y + b3 + c, q, t] side s2 stub
  m6 [x + sx/4 + p + a2 + q, y + b3 + c, r, t]
  V(x + sx/4, y + b3/2, y + h − b5/2)
  V(x + w − sx/4, min(e1, y + h/2), max(e7, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + a2, e1)
  H(x + sx/4 + p, x + sx/4 + p + a2 + q/2, y + b3/2)
  V(x + sx/4 + p + a2 + q/2, y + b3/2, y + b3)
  V(x + sx/4 + p, e1, e7)
  H(x + sx/4 + p, x + sx/4 + p + a2 + q/2, y + b3 + c + t + b5/2)
  V(x + sx/4 + p + a2 + q/2, y + b3 + c + t, y + b3 + c + t + b5/2)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, mid(e1, y + h/2, e7))
branch ∨ mirror far(m4), far(m6), m1, m7, far(m2), far(m3), far(m5)

template ┐ 3
size max5(W1, W2, W3) + 1 ; H1 + H2 + H3 + 1/4
let p = sx·max5(W1, W2, W3)
let e1 = y + sy/8 + b1/2
let e2 = y + sy/8 + b1 + b2/2
let e3 = y + sy/8 + b1 + b2 + b3/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, b2]
  m3 [x + sx/2, y + sy/8 + b1 + b2, p, b3] side s2 stub
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − sy/8, y + h/2)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + w − sx/4, x + sx/2 + p/2, y + h − sy/8)
  V(x + sx/2, e1, e3)
  V(x + w − sx/2, e1, e3)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)
branch ∨
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, b2]
  m3 [x + sx/2, y + sy/8 + b1 + b2, p, b3] side s2 stub
  V(x + sx/4, y + h − sy/8, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + p/2, y + h − sy/8)
  V(x + sx/2, e1, e3)
  V(x + w − sx/2, e1, e3)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)

template ┙ 4
size W3 + max5(W1, W2, W4) + 1 ; max(H1, H3) + H2 + H4 + 1/4
let p = sx·max5(W1, W2, W4)
let c = sy·max(H1, H3)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e4 = y + sy/8 + c + b2 + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, p, c] side s1
  m2 [x + sx/2 + a3, y + sy/8 + c, p, b2]
  m4 [x + sx/2 + a3, y + sy/8 + c + b2, p, b4] side s2 stub
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − sy/8, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + p/2, y + sy/8)
  H(x + w − sx/4, x + sx/2 + a3 + p/2, y + h − sy/8)
  V(x + sx/2, e1, e4)
  V(x + w − sx/2, e1, e4)
  H(x + sx/2, x + sx/2 + a3, e2)
  H(x + sx/2, x + sx/2 + a3, e4)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)
branch ∨
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, p, c] side s1
  m2 [x + sx/2 + a3, y + sy/8 + c, p, b2]
  m4 [x + sx/2 + a3, y + sy/8 + c + b2, p, b4] side s2 stub
  V(x + sx/4, y + h − sy/8, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/2 + a3 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + a3 + p/2, y + h − sy/8)
  V(x + sx/2, e1, e4)
  V(x + w − sx/2, e1, e4)
  H(x + sx/2, x + sx/2 + a3, e2)
  H(x + sx/2, x + sx/2 + a3, e4)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)

template ┑ 5
size W3 + max5(W1, W2, W5) + W4 + 1 ; max5(H1, H3, H4) + H2 + H5 + 1/4
let p = sx·max5(W1, W2, W5)
let c = sy·max5(H1, H3, H4)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e5 = y + sy/8 + c + b2 + b5/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, p, c] side s1
  m4 [x + sx/2 + a3 + p, y + sy/8, a4, c]
  m2 [x + sx/2 + a3, y + sy/8 + c, p, b2]
  m5 [x + sx/2 + a3, y + sy/8 + c + b2, p, b5] side s2 stub
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − sy/8, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + p/2, y + sy/8)
  H(x + w − sx/4, x + sx/2 + a3 + p/2, y + h − sy/8)
  V(x + sx/2, e1, e5)
  V(x + w − sx/2, e1, e5)
  H(x + sx/2, x + sx/2 + a3, e2)
  H(x + w − sx/2, x + w − sx/2 − a4, e2)
  H(x + sx/2, x + sx/2 + a3, e5)
  H(x + w − sx/2, x + w − sx/2 − a4, e5)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)
branch ∨
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, p, c] side s1
  m4 [x + sx/2 + a3 + p, y + sy/8, a4, c]
  m2 [x + sx/2 + a3, y + sy/8 + c, p, b2]
  m5 [x + sx/2 + a3, y + sy/8 + c + b2, p, b5] side s2 stub
  V(x + sx/4, y + h − sy/8, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/2 + a3 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + a3 + p/2, y + h − sy/8)
  V(x + sx/2, e1, e5)
  V(x + w − sx/2, e1, e5)
  H(x + sx/2, x + sx/2 + a3, e2)
  H(x + w − sx/2, x + w − sx/2 − a4, e2)
  H(x + sx/2, x + sx/2 + a3, e5)
  H(x + w − sx/2, x + w − sx/2 − a4, e5)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)

template ┛ 6
size max(W3, W5) + max5(W1, W2, W6) + W4 + 1 ; max5(H1, H3, H4) + H2 + max(H5, H6) + 1/4
let p = sx·max(W3, W5)
let q = sx·max5(W1, W2, W6)
let c = sy·max5(H1, H3, H4)
let t = sy·max(H5, H6)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e6 = y + sy/8 + c + b2 + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, p, c]
  m1 [x + sx/2 + p, y + sy/8, q, c] side s1
  m4 [x + sx/2 + p + q, y + sy/8, a4, c]
  m2 [x + sx/2 + p, y + sy/8 + c, q, b2]
  m5 [x + sx/2, y + sy/8 + c + b2, p, t]
  m6 [x + sx/2 + p, y + sy/8 + c + b2, q, t] side s2 stub
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − sy/8, y + h/2)
  H(x + sx/4, x + sx/2 + p + q/2, y + sy/8)
  H(x + w − sx/4, x + sx/2 + p + q/2, y + h − sy/8)
  V(x + sx/2, e1, e6)
  V(x + w − sx/2, e1, e6)
  H(x + sx/2, x + sx/2 + p, e2)
  H(x + w − sx/2, x + w − sx/2 − a4, e2)
  H(x + w − sx/2, x + w − sx/2 − a4, e6)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)
branch ∨
  m3 [x + sx/2, y + sy/8, p, c]
  m1 [x + sx/2 + p, y + sy/8, q, c] side s1
  m4 [x + sx/2 + p + q, y + sy/8, a4, c]
  m2 [x + sx/2 + p, y + sy/8 + c, q, b2]
  m5 [x + sx/2, y + sy/8 + c + b2, p, t]
  m6 [x + sx/2 + p, y + sy/8 + c + b2, q, t] side s2 stub
  V(x + sx/4, y + h − sy/8, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/2 + p + q/2, y + sy/8)
  H(x + sx/4, x + sx/2 + p + q/2, y + h − sy/8)
  V(x + sx/2, e1, e6)
  V(x + w − sx/2, e1, e6)
  H(x + sx/2, x + sx/2 + p, e2)
  H(x + w − sx/2, x + w − sx/2 − a4, e2)
  H(x + w − sx/2, x + w − sx/2 − a4, e6)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)

template ┓ 7
size max(W3, W5) + max5(W1, W2, W7) + max(W4, W6) + 1 ; max5(H1, H3, H4) + H2 + max5(H5, H6, H7) + 1/4
let p = sx·max(W3, W5)
let q = sx·max5(W1, W2, W7)
let r = sx·max(W4, W6)
let c = sy·max5(H1, H3, H4)
let t = sy·max5(H5, H6, H7)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e7 = y + sy/8 + c + b2 + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, p, c]
  m1 [x + sx/2 + p, y + sy/8, q, c] side s1
  m4 [x + sx/2 + p + q, y + sy/8, r, c]
  m2 [x + sx/2 + p, y + sy/8 + c, q, b2]
  m5 [x + sx/2, y + sy/8 + c + b2, p, t]
  m7 [x + sx/2 + p, y + sy/8 + c + b2, q, t] side s2 stub
  m6 [x + sx/2 + p + q, y + sy/8 + c + b2, r, t]
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − sy/8, y + h/2)
  H(x + sx/4, x + sx/2 + p + q/2, y + sy/8)
  H(x + w − sx/4, x + sx/2 + p + q/2, y + h − sy/8)
  V(x + sx/2, e1, e7)
  V(x + w − sx/2, e1, e7)
  H(x + sx/2, x + sx/2 + p, e2)
  H(x + w − sx/2, x + w − sx/2 − r, e2)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)
branch ∨
  m3 [x + sx/2, y + sy/8, p, c]
  m1 [x + sx/2 + p, y + sy/8, q, c] side s1
  m4 [x + sx/2 + p + q, y + sy/8, r, c]
  m2 [x + sx/2 + p, y + sy/8 + c, q, b2]
  m5 [x + sx/2, y + sy/8 + c + b2, p, t]
  m7 [x + sx/2 + p, y + sy/8 + c + b2, q, t] side s2 stub
  m6 [x + sx/2 + p + q, y + sy/8 + c + b2, r, t]
  V(x + sx/4, y + h − sy/8, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/2 + p + q/2, y + sy/8)
  H(x + sx/4, x + sx/2 + p + q/2, y + h − sy/8)
  V(x + sx/2, e1, e7)
  V(x + w − sx/2, e1, e7)
  H(x + sx/2, x + sx/2 + p, e2)
  H(x + w − sx/2, x + w − sx/2 − r, e2)
  D(x + sx/2, e2)
  D(x + w − sx/2, e2)

template ┤ 3
size max(W1, W2) + W3 + 3/4 ; H1 + H2 + H3 + 1/8
let p = sx·max(W1, W2)
let e1 = y + sy/8 + b1/2
let e2 = y + sy/8 + b1 + b2/2
let e3 = y + sy/8 + b1 + b2 + b3/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, b2]
  m3 [x + sx/2 + p, y + sy/8 + b1 + b2, a3, b3] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b3/2, y + h/2)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + sx/2 + p, x + sx/2 + p + a3/2, e1)
  V(x + sx/2, e1, e3)
  V(x + sx/2 + p + a3/2, e1, y + sy/8 + b1 + b2)
  H(x + sx/2 + p, x + sx/2 + p + a3/2, e2)
  H(x + sx/2, x + sx/2 + p, e3)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a3/2, e2)
branch ∨ mirror m3, m1, far(m2)

template ├ 4
size max(W1 + W3, W2) + W4 + 3/4 ; max(H1, H3) + H2 + H4 + 1/8
let p = sx·max(W2, W1 + W3)
let c = sy·max(H1, H3)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e4 = y + sy/8 + c + b2 + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m2 [x + sx/2, y + sy/8 + c, p, b2]
  m4 [x + sx/2 + p, y + sy/8 + c + b2, a4, b4] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b4/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  H(x + sx/2 + a3 + a1, x + sx/2 + p + a4/2, e1)
  V(x + sx/2, e1, e4)
  V(x + sx/2 + p + a4/2, e1, y + sy/8 + c + b2)
  H(x + sx/2 + p, x + sx/2 + p + a4/2, e2)
  H(x + sx/2, x + sx/2 + p, e4)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a4/2, e2)
branch ∨
  m4 [x + sx/4, y + sy/8 + c + b2, a4, b4] side flip(s2)
  m1 [x + sx/4 + a4, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a4 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a4, y + sy/8 + c, p, b2]
  V(x + sx/4, y + h − b4/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a4 + a1/2, y + sy/8)
  H(x + sx/4 + a4, x + w − sx/2, e4)
  H(x + sx/4 + a4/2, x + sx/4 + a4, e1)
  if a1 + a3 < p
    H(x + sx/4 + a4 + a1 + a3, x + sx/4 + a4 + p, e1)
  end
  V(x + sx/4 + a4/2, e1, y + sy/8 + c + b2)
  V(x + w − sx/2, e1, y + h − b4/2)
  H(x + sx/4 + a4/2, x + sx/4 + a4, e2)
  D(x + sx/4 + a4/2, e2)
  D(x + w − sx/2, e2)

template ┥ 4
size max(W1 + W3, W2) + W4 + 3/4 ; max(H1, H3) + H2 + H4 + 1/8
let p = sx·max(W2, W1 + W3)
let c = sy·max(H1, H3)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e4 = y + sy/8 + c + b2 + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, a1, c] side s1
  m3 [x + sx/2 + a1, y + sy/8, a3, c]
  m2 [x + sx/2, y + sy/8 + c, p, b2]
  m4 [x + sx/2 + p, y + sy/8 + c + b2, a4, b4] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b4/2, y + h/2)
  H(x + sx/4, x + sx/2 + a1/2, y + sy/8)
  H(x + sx/2 + a1 + a3, x + sx/2 + p + a4/2, e1)
  V(x + sx/2, e1, e4)
  V(x + sx/2 + p + a4/2, e1, y + sy/8 + c + b2)
  H(x + sx/2 + p, x + sx/2 + p + a4/2, e2)
  H(x + sx/2, x + sx/2 + p, e4)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a4/2, e2)
branch ∨
  m4 [x + sx/4, y + sy/8 + c + b2, a4, b4] side flip(s2)
  far(m3) [x + sx/4 + a4, y + sy/8, a3, c]
  m1 [x + sx/4 + a4 + a3, y + sy/8, a1, c] side flip(s1)
  far(m2) [x + sx/4 + a4, y + sy/8 + c, p, b2]
  V(x + sx/4, y + h − b4/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a4 + a3 + a1/2, y + sy/8)
  H(x + sx/4 + a4, x + w − sx/2, e4)
  H(x + sx/4 + a4/2, x + sx/4 + a4, e1)
  if a1 + a3 < p
    H(x + sx/4 + a4 + a1 + a3, x + sx/4 + a4 + p, e1)
  end
  V(x + sx/4 + a4/2, e1, y + sy/8 + c + b2)
  V(x + w − sx/2, e1, y + h − b4/2)
  H(x + sx/4 + a4/2, x + sx/4 + a4, e2)
  D(x + sx/4 + a4/2, e2)
  D(x + w − sx/2, e2)

template ┝ 4
size max5(W1, W2, W3) + W4 + 3/4 ; H1 + H2 + max(H3, H4) + 1/8
let p = sx·max5(W1, W2, W3)
let t = sy·max(H3, H4)
let e1 = y + sy/8 + b1/2
let e2 = y + sy/8 + b1 + b2/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, b2]
  m3 [x + sx/2, y + sy/8 + b1 + b2, p, t]
  m4 [x + sx/2 + p, y + sy/8 + b1 + b2, a4, t] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − t/2, y + h/2)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + sx/2 + p, x + sx/2 + p + a4/2, e1)
  V(x + sx/2, e1, y + h − t/2)
  V(x + sx/2 + p + a4/2, e1, y + sy/8 + b1 + b2)
  H(x + sx/2 + p, x + sx/2 + p + a4/2, e2)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a4/2, e2)
branch ∨ mirror m4, far(m3), m1, far(m2)
)rows";
}
