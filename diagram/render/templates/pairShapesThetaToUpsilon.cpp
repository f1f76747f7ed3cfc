// Pair shapes θ to υ: two three-terminal elements A (m1) and B with the two-terminal elements
// between them, drawn as one two-terminal block.
#include "diagram/render/templates/templateTables.h"

// Returns the θ-to-υ rows as a view of a raw string literal, valid for the whole run. θ and μ have
// no before section and pad the height by 1/8 only. Their members start at y+sy/16, leaving sy/16
// above and below, and the top-edge span joins the middles of the outer members. Every other row
// puts leads of sx/4 at x and at x+w. κ, π, ο and υ add 3/4 to the width: their members start at
// x+sx/2, while their right-hand bus stands at x+w−sx/4.
std::string_view pairRowsThetaToUpsilon() {
    // η, λ and ρ add a whole unit to the width, giving sx/2 on each side. In η with H1 = H2 = 1,
    // the height is 1.25·sy. The members span y+sy/8 to y+1.125·sy, and the span at y+T+3·sy/16 =
    // y+1.1875·sy runs sy/16 below them, between the verticals at x+sx/2 and x+w−sx/2. In ρ and υ,
    // R = max(a3, …) lets m3 stretch under the whole top row, or lets the top row fit over a wider
    // m3. The size row takes the same max in W terms.
    return R"rows(
template θ 2
size W1+W2 ; max(H1, H2)+1/8
let T = max(H1, H2)·sy
branch ∧
  m1 [x, y+sy/16, a1, T] side s1
  m2 [x+a1, y+sy/16, a2, T] side s2
  H(x+a1/2, x+a1+a2/2, y+sy/16)
branch ∨ mirror

template μ 3
size W1+W2+W3 ; max(H1, H2, H3)+1/8
let T = max(max(H1, H2), H3)·sy
branch ∧
  m1 [x, y+sy/16, a1, T] side s1
  m2 [x+a1, y+sy/16, a2, T]
  m3 [x+a1+a2, y+sy/16, a3, T] side s2
  H(x+a1/2, x+a1+a2+a3/2, y+sy/16)
branch ∨ mirror

template ν 3
size W1+W2+W3+1/2 ; H2+max(H1, H3)
let T = max(H1, H3)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b2, a1, T] side s1
  m2 [x+sx/4+a1, y, a2, b2]
  m3 [x+sx/4+a1+a2, y+b2, a3, T] side s2
  V(x+sx/4, y+h/2, y+b2+T/2)
  V(x+w−sx/4, y+h/2, y+b2+T/2)
  V(x+sx/4+a1/2, y+b2/2, y+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b2/2)
  V(x+sx/4+a1+a2+a3/2, y+b2/2, y+b2)
  H(x+sx/4+a1+a2+a3/2, x+sx/4+a1+a2, y+b2/2)
  H(x+sx/4+a1, x+sx/4+a1+a2, y+b2+T/2)
branch ∨ mirror

template σ 4
size W1+max(W2, W3)+W4+1/2 ; H2+max(H1, H3, H4)
let T = max(max(H1, H3), H4)·sy
let M = max(W2, W3)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b2, a1, T] side s1
  m2 [x+sx/4+a1, y, M, b2]
  m3 [x+sx/4+a1, y+b2, M, T]
  m4 [x+sx/4+a1+M, y+b2, a4, T] side s2
  V(x+sx/4, y+h/2, y+b2+T/2)
  V(x+w−sx/4, y+h/2, y+b2+T/2)
  V(x+sx/4+a1/2, y+b2/2, y+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b2/2)
  V(x+sx/4+a1+M+a4/2, y+b2/2, y+b2)
  H(x+sx/4+a1+M+a4/2, x+sx/4+a1+M, y+b2/2)
branch ∨ mirror

template ι 2
size W1+W2+1/2 ; H1+H2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, b1] side s1 stub
  m2 [x+sx/4+a1, y+b1, a2, b2] side s2
  V(x+sx/4, y+h/2, y+b1/2)
  V(x+w−sx/4, y+h/2, y+b1+b2/2)
  V(x+sx/4+a1/2, y+b1, y+b1+b2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b1+b2/2)
  H(x+sx/4+a1, x+sx/4+a1+a2/2, y+b1/2)
  V(x+sx/4+a1+a2/2, y+b1/2, y+b1)
branch ∨ mirror

template ξ 3
size W1+W2+W3+1/2 ; max(H1, H2)+H3
let T = max(H1, H2)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m2 [x+sx/4+a1, y, a2, T]
  m3 [x+sx/4+a1+a2, y+T, a3, b3] side s2
  V(x+sx/4, y+h/2, y+T/2)
  V(x+w−sx/4, y+h/2, y+T+b3/2)
  V(x+sx/4+a1/2, y+T, y+T+b3/2)
  H(x+sx/4+a1/2, x+sx/4+a1+a2, y+T+b3/2)
  H(x+sx/4+a1+a2, x+sx/4+a1+a2+a3/2, y+T/2)
  V(x+sx/4+a1+a2+a3/2, y+T/2, y+T)
branch ∨ mirror

template τ 4
size W1+max(W2, W3)+W4+1/2 ; max(H1, H2)+max(H3, H4)
let T1 = max(H1, H2)·sy
let T2 = max(H3, H4)·sy
let M = max(W2, W3)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T1] side s1 stub
  m2 [x+sx/4+a1, y, M, T1]
  m3 [x+sx/4+a1, y+T1, M, T2]
  m4 [x+sx/4+a1+M, y+T1, a4, T2] side s2
  V(x+sx/4, y+h/2, y+T1/2)
  V(x+w−sx/4, y+h/2, y+T1+T2/2)
  V(x+sx/4+a1/2, y+T1, y+T1+T2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T1+T2/2)
  H(x+sx/4+a1+M, x+sx/4+a1+M+a4/2, y+T1/2)
  V(x+sx/4+a1+M+a4/2, y+T1/2, y+T1)
branch ∨ mirror

template η 2
size W1+W2+1 ; max(H1, H2)+1/4
let T = max(H1, H2)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, T] side s1
  m2 [x+sx/2+a1, y+sy/8, a2, T] side s2
  V(x+sx/4, y+h/2, y+sy/8)
  V(x+w−sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  H(x+w−sx/4, x+w−sx/2−a2/2, y+sy/8)
  V(x+sx/2, y+sy/8+T/2, y+T+3·sy/16)
  V(x+w−sx/2, y+sy/8+T/2, y+T+3·sy/16)
  H(x+sx/2, x+w−sx/2, y+T+3·sy/16)
branch ∨ mirror

template λ 3
size W1+W2+W3+1 ; max(H1, H3)+H2+1/8
let T = max(H1, H3)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, T] side s1
  m2 [x+sx/2+a1, y+sy/8+T, a2, b2]
  m3 [x+sx/2+a1+a2, y+sy/8, a3, T] side s2
  V(x+sx/4, y+h/2, y+sy/8)
  V(x+w−sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  H(x+sx/2+a1, x+sx/2+a1+a2, y+sy/8+T/2)
  H(x+w−sx/4, x+w−sx/2−a3/2, y+sy/8)
  V(x+sx/2, y+sy/8+T/2, y+sy/8+T+b2/2)
  V(x+w−sx/2, y+sy/8+T/2, y+sy/8+T+b2/2)
  H(x+sx/2, x+sx/2+a1, y+sy/8+T+b2/2)
  H(x+w−sx/2, x+w−sx/2−a3, y+sy/8+T+b2/2)
branch ∨ mirror

template ρ 4
size max(W3, W1+W2+W4)+1 ; max(H1, H2, H4)+H3+1/8
let T = max(max(H1, H2), H4)·sy
let R = max(a3, a1+a2+a4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, T] side s1
  m2 [x+sx/2+a1, y+sy/8, a2, T]
  m4 [x+sx/2+a1+a2, y+sy/8, a4, T] side s2
  m3 [x+sx/2, y+sy/8+T, R, b3]
  V(x+sx/4, y+h/2, y+sy/8)
  V(x+w−sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  H(x+w−sx/4, x+sx/2+a1+a2+a4/2, y+sy/8)
  H(x+w−sx/2, x+sx/2+a1+a2+a4, y+sy/8+T/2)
  V(x+sx/2, y+sy/8+T/2, y+sy/8+T+b3/2)
  V(x+w−sx/2, y+sy/8+T/2, y+sy/8+T+b3/2)
branch ∨ mirror

template κ 2
size W1+W2+3/4 ; H1+H2+1/8
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, b1] side s1
  m2 [x+sx/2+a1, y+sy/8+b1, a2, b2] side s2
  V(x+sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  V(x+sx/2, y+sy/8+b1/2, y+sy/8+b1+b2/2)
  H(x+sx/2, x+sx/2+a1, y+sy/8+b1+b2/2)
  H(x+sx/2+a1, x+w−sx/4−a2/2, y+sy/8+b1/2)
  V(x+w−sx/4−a2/2, y+sy/8+b1/2, y+sy/8+b1)
  V(x+w−sx/4, y+sy/8+b1+b2/2, y+h/2)
branch ∨ mirror

template π 3
size W1+W2+W3+3/4 ; max(H1, H2)+H3+1/8
let T = max(H1, H2)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, T] side s1
  m2 [x+sx/2+a1, y+sy/8, a2, T]
  m3 [x+sx/2+a1+a2, y+sy/8+T, a3, b3] side s2
  V(x+sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  V(x+sx/2, y+sy/8+T/2, y+sy/8+T+b3/2)
  H(x+sx/2, x+sx/2+a1+a2, y+sy/8+T+b3/2)
  H(x+sx/2+a1+a2, x+w−sx/4−a3/2, y+sy/8+T/2)
  V(x+w−sx/4−a3/2, y+sy/8+T/2, y+sy/8+T)
  V(x+w−sx/4, y+sy/8+T+b3/2, y+h/2)
branch ∨ mirror

template ο 3
size W1+W2+W3+3/4 ; H1+max(H2, H3)+1/8
let T = max(H2, H3)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, b1] side s1
  m2 [x+sx/2+a1, y+sy/8+b1, a2, T]
  m3 [x+sx/2+a1+a2, y+sy/8+b1, a3, T] side s2
  V(x+sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  V(x+sx/2, y+sy/8+b1/2, y+sy/8+b1+T/2)
  H(x+sx/2, x+sx/2+a1, y+sy/8+b1+T/2)
  H(x+sx/2+a1, x+w−sx/4−a3/2, y+sy/8+b1/2)
  V(x+w−sx/4−a3/2, y+sy/8+b1/2, y+sy/8+b1)
  V(x+w−sx/4, y+sy/8+b1+T/2, y+h/2)
branch ∨ mirror

template υ 4
size max(W3, W1+W2)+W4+3/4 ; max(H1, H2)+max(H3, H4)+1/8
let T1 = max(H1, H2)·sy
let T2 = max(H3, H4)·sy
let R = max(a3, a1+a2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, T1] side s1
  m2 [x+sx/2+a1, y+sy/8, a2, T1]
  m3 [x+sx/2, y+sy/8+T1, R, T2]
  m4 [x+sx/2+R, y+sy/8+T1, a4, T2] side s2
  V(x+sx/4, y+h/2, y+sy/8)
  H(x+sx/4, x+sx/2+a1/2, y+sy/8)
  V(x+sx/2, y+sy/8+T1/2, y+sy/8+T1+T2/2)
  H(x+sx/2+a1+a2, x+w−sx/4−a4/2, y+sy/8+T1/2)
  V(x+w−sx/4−a4/2, y+sy/8+T1/2, y+sy/8+T1)
  V(x+w−sx/4, y+sy/8+T1+T2/2, y+h/2)
branch ∨ mirror
)rows";
}
