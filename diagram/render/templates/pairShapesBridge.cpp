// Pair shapes ё to о: A and B in two branches joined through m2 (bridge), or stepped.
#include "diagram/render/templates/templateTables.h"

// Returns the layout rows for the pair shapes ё through о. A and B lie in two branches that are
// joined through m2, or they are stepped across rows. The stub flag rides on m1 in each template
// from ё to л and stays on m1 in the written-out ∨ branches. Templates з, и, к and л write out
// their ∨ layouts, while the others use a bare mirror. Sizes use 1/2 and 1/8 where the other
// tables write 0.5 and 0.125.
std::string_view pairRowsBridge() {
    // The returned view covers a string literal, which lives for the whole program. Lets such as T
    // = max(H1, H3)·sy scale height terms, while M = max(a4, a2+a5) compares widths that are
    // already scaled. The guard a2+a5 < M−1e-7 adds the closing H only for a real gap. For
    // example, in з with a4=3 and a2+a5=2.5, M is 3 and the guard holds, so the H runs from
    // x+sx/4+a3+a1+2.5 to the right rail. In the ∨ branches, m1 and B switch to flip(s1) and
    // flip(s2), and every other part is wrapped in far().
    return R"rows(
template ё 3
size W1+W2+W3+1/2 ; H1+H2+H3
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, b1] side s1 stub
  m2 [x+sx/4+a1, y+b1, a2, b2]
  m3 [x+sx/4+a1+a2, y+b1+b2, a3, b3] side s2
  V(x+sx/4, y+b1/2, y+b1+b2+b3/2)
  V(x+w−sx/4, y+b1/2, y+b1+b2+b3/2)
  H(x+sx/4+a1, x+w−sx/4, y+b1/2)
  V(x+sx/4+a1/2, y+b1, y+b1+b2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b1+b2/2)
  H(x+sx/4+a1+a2+a3/2, x+sx/4+a1+a2, y+b1+b2/2)
  V(x+w−sx/4−a3/2, y+b1+b2, y+b1+b2/2)
  H(x+sx/4, x+w−sx/4−a3, y+b1+b2+b3/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ж 4
size W1+W2+W3+W4+1/2 ; max(H1, H3)+H2+H4
let T = max(H1, H3)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, T]
  m1 [x+sx/4+a3, y, a1, T] side s1 stub
  m2 [x+sx/4+a1+a3, y+T, a2, b2]
  m4 [x+sx/4+a1+a2+a3, y+T+b2, a4, b4] side s2
  V(x+sx/4, y+T/2, y+T+b2+b4/2)
  V(x+w−sx/4, y+T/2, y+T+b2+b4/2)
  H(x+sx/4+a1+a3, x+w−sx/4, y+T/2)
  V(x+sx/4+a3+a1/2, y+T, y+T+b2/2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+T+b2/2)
  H(x+sx/4+a1+a2+a3, x+sx/4+a1+a2+a3+a4/2, y+T+b2/2)
  V(x+w−sx/4−a4/2, y+T+b2/2, y+T+b2)
  H(x+sx/4, x+w−sx/4−a4, y+T+b2+b4/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template з 5
size W3+W1+max(W4, W2+W5)+1/2 ; max(H1, H3, H4)+H2+H5
let T = max5(H1, H3, H4)·sy
let M = max(a4, a2+a5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, T]
  m1 [x+sx/4+a3, y, a1, T] side s1 stub
  m4 [x+sx/4+a1+a3, y, M, T]
  m2 [x+sx/4+a1+a3, y+T, a2, b2]
  m5 [x+sx/4+a1+a2+a3, y+T+b2, a5, b5] side s2
  V(x+sx/4, y+T/2, y+T+b2+b5/2)
  V(x+w−sx/4, y+T/2, y+T+b2+b5/2)
  V(x+sx/4+a3+a1/2, y+T, y+T+b2/2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+T+b2/2)
  H(x+sx/4+a1+a2+a3, x+sx/4+a1+a2+a3+a5/2, y+T+b2/2)
  V(x+sx/4+a1+a2+a3+a5/2, y+T+b2/2, y+T+b2)
  H(x+sx/4, x+sx/4+a1+a2+a3, y+T+b2+b5/2)
  if a2+a5 < M−1e-7
    H(x+sx/4+a3+a1+a2+a5, x+w−sx/4, y+T+b2+b5/2)
  end
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y, M, T]
  m5 [x+sx/4, y+T+b2, a5, b5] side flip(s2)
  far(m2) [x+sx/4+a5, y+T, a2, b2]
  m1 [x+sx/4+M, y, a1, T] side flip(s1) stub
  far(m3) [x+w−sx/4−a3, y, a3, T]
  V(x+sx/4, y+T/2, y+T+b2+b5/2)
  V(x+w−sx/4, y+T/2, y+T+b2+b5/2)
  H(x+sx/4+a5, x+w−sx/4, y+T+b2+b5/2)
  V(x+sx/4+a5/2, y+T+b2, y+T+b2/2)
  H(x+sx/4+a5/2, x+sx/4+a5, y+T+b2/2)
  H(x+sx/4+M+a1/2, x+sx/4+a5+a2, y+T+b2/2)
  V(x+sx/4+M+a1/2, y+T+b2/2, y+T)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template и 5
size max(W4, W1+W3)+W2+W5+1/2 ; max(H1, H3)+H2+max(H4, H5)
let T = max(H1, H3)·sy
let T2 = max(H4, H5)·sy
let M = max(a4, a1+a3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, T]
  m1 [x+sx/4+a3, y, a1, T] side s1 stub
  m2 [x+sx/4+M, y+T, a2, b2]
  m4 [x+sx/4, y+T+b2, M, T2]
  m5 [x+sx/4+M+a2, y+T+b2, a5, T2] side s2
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  H(x+sx/4+a1+a3, x+w−sx/4, y+T/2)
  V(x+sx/4+a3+a1/2, y+T, y+T+b2/2)
  H(x+sx/4+a3+a1/2, x+sx/4+M, y+T+b2/2)
  H(x+sx/4+M+a2, x+sx/4+M+a2+a5/2, y+T+b2/2)
  V(x+w−sx/4−a5/2, y+T+b2/2, y+T+b2)
  H(x+sx/4+M, x+w−sx/4−a5, y+T+b2+T2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  m5 [x+sx/4, y+T+b2, a5, T2] side flip(s2)
  far(m2) [x+sx/4+a5, y+T, a2, b2]
  m1 [x+sx/4+a5+a2, y, a1, T] side flip(s1) stub
  far(m3) [x+sx/4+a5+a2+a1, y, a3, T]
  far(m4) [x+w−sx/4−M, y+T+b2, M, T2]
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  H(x+sx/4+a5, x+w−sx/4−M, y+T+b2+T2/2)
  V(x+sx/4+a5/2, y+T+b2/2, y+T+b2)
  H(x+sx/4+a5/2, x+sx/4+a5, y+T+b2/2)
  H(x+sx/4+a5+a2+a1/2, x+sx/4+a5+a2, y+T+b2/2)
  V(x+sx/4+a5+a2+a1/2, y+T+b2/2, y+T)
  if a1+a3 < M−1e-7
    H(x+sx/4+a5+a2+a1+a3, x+w−sx/4, y+T/2)
  end
  H(x+sx/4, x+sx/4+a5+a2, y+T/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template й 5
size W1+W2+W3+W4+W5+1/2 ; max(H1, H3)+H2+max(H4, H5)
let T = max(H1, H3)·sy
let T2 = max(H4, H5)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, T]
  m1 [x+sx/4+a3, y, a1, T] side s1 stub
  m2 [x+sx/4+a1+a3, y+T, a2, b2]
  m5 [x+sx/4+a1+a2+a3, y+T+b2, a5, T2] side s2
  m4 [x+w−sx/4−a4, y+T+b2, a4, T2]
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  H(x+sx/4+a1+a3, x+w−sx/4, y+T/2)
  V(x+sx/4+a3+a1/2, y+T, y+T+b2/2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+T+b2/2)
  H(x+sx/4+a1+a2+a3, x+sx/4+a1+a2+a3+a5/2, y+T+b2/2)
  V(x+sx/4+a1+a2+a3+a5/2, y+T+b2/2, y+T+b2)
  H(x+sx/4, x+sx/4+a1+a2+a3, y+T+b2+T2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template к 6
size max(W5, W1+W3)+max(W4, W2+W6)+1/2 ; max(H1, H3, H4)+H2+max(H5, H6)
let T = max5(H1, H3, H4)·sy
let T2 = max(H5, H6)·sy
let M1 = max(a5, a3+a1)
let M2 = max(a4, a2+a6)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, T]
  m1 [x+sx/4+a3, y, a1, T] side s1 stub
  m5 [x+sx/4, y+T+b2, M1, T2]
  m4 [x+sx/4+M1, y, M2, T]
  m2 [x+sx/4+M1, y+T, a2, b2]
  m6 [x+sx/4+M1+a2, y+T+b2, a6, T2] side s2
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  if a1+a3 < M1−1e-7
    H(x+sx/4+a3+a1, x+sx/4+M1, y+T/2)
  end
  V(x+sx/4+a3+a1/2, y+T, y+T+b2/2)
  H(x+sx/4+a3+a1/2, x+sx/4+M1, y+T+b2/2)
  H(x+sx/4+M1+a2, x+sx/4+M1+a2+a6/2, y+T+b2/2)
  V(x+sx/4+M1+a2+a6/2, y+T+b2/2, y+T+b2)
  H(x+sx/4+M1, x+sx/4+M1+a2, y+T+b2+T2/2)
  if a2+a6 < M2−1e-7
    H(x+sx/4+M1+a2+a6, x+w−sx/4, y+T+b2+T2/2)
  end
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y, M2, T]
  m6 [x+sx/4, y+T+b2, a6, T2] side flip(s2)
  far(m2) [x+sx/4+a6, y+T, a2, b2]
  m1 [x+sx/4+M2, y, a1, T] side flip(s1) stub
  far(m3) [x+sx/4+M2+a1, y, a3, T]
  far(m5) [x+sx/4+M2, y+T+b2, M1, T2]
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  H(x+sx/4+a6, x+w−sx/4−M1, y+T+b2+T2/2)
  V(x+sx/4+a6/2, y+T+b2, y+T+b2/2)
  H(x+sx/4+a6/2, x+sx/4+a6, y+T+b2/2)
  H(x+sx/4+a6+a2, x+sx/4+M2+a1/2, y+T+b2/2)
  V(x+sx/4+M2+a1/2, y+T+b2/2, y+T)
  if a1+a3 < M1−1e-7
    H(x+sx/4+M2+a1+a3, x+w−sx/4, y+T/2)
  end
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template л 7
size max(W5, W1+W3)+max(W4, W2+W6+W7)+1/2 ; max(H1, H3, H4)+H2+max(H5, H6, H7)
let T = max5(H1, H3, H4)·sy
let T2 = max5(H5, H6, H7)·sy
let M1 = max(a5, a3+a1)
let M2 = max(a4, a2+a6+a7)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, T]
  m1 [x+sx/4+a3, y, a1, T] side s1 stub
  m5 [x+sx/4, y+T+b2, M1, T2]
  m4 [x+sx/4+M1, y, M2, T]
  m2 [x+sx/4+M1, y+T, a2, b2]
  m7 [x+sx/4+M1+a2, y+T+b2, a7, T2] side s2
  m6 [x+sx/4+M1+a2+a7, y+T+b2, a6, T2]
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  if a1+a3 < M1−1e-7
    H(x+sx/4+a3+a1, x+sx/4+M1, y+T/2)
  end
  V(x+sx/4+a3+a1/2, y+T, y+T+b2/2)
  H(x+sx/4+a3+a1/2, x+sx/4+M1, y+T+b2/2)
  H(x+sx/4+M1+a2, x+sx/4+M1+a2+a7/2, y+T+b2/2)
  V(x+sx/4+M1+a2+a7/2, y+T+b2/2, y+T+b2)
  H(x+sx/4+M1, x+sx/4+M1+a2, y+T+b2+T2/2)
  if a2+a6+a7 < M2−1e-7
    H(x+sx/4+M1+a2+a6+a7, x+w−sx/4, y+T+b2+T2/2)
  end
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y, M2, T]
  far(m6) [x+sx/4, y+T+b2, a6, T2]
  m7 [x+sx/4+a6, y+T+b2, a7, T2] side flip(s2)
  far(m2) [x+sx/4+a6+a7, y+T, a2, b2]
  m1 [x+sx/4+M2, y, a1, T] side flip(s1) stub
  far(m3) [x+sx/4+M2+a1, y, a3, T]
  far(m5) [x+sx/4+M2, y+T+b2, M1, T2]
  V(x+sx/4, y+T/2, y+T+b2+T2/2)
  V(x+w−sx/4, y+T/2, y+T+b2+T2/2)
  H(x+sx/4+a6+a7, x+w−sx/4−M1, y+T+b2+T2/2)
  V(x+sx/4+a6+a7/2, y+T+b2, y+T+b2/2)
  H(x+sx/4+a6+a7/2, x+sx/4+a6+a7, y+T+b2/2)
  H(x+sx/4+a6+a7+a2, x+sx/4+M2+a1/2, y+T+b2/2)
  V(x+sx/4+M2+a1/2, y+T+b2/2, y+T)
  if a1+a3 < M1−1e-7
    H(x+sx/4+M2+a1+a3, x+w−sx/4, y+T/2)
  end
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template м 2
size W1+W2+1/2 ; H1+H2+1/8
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+b2, a1, b1] side s1
  m2 [x+sx/4+a1, y+sy/8, a2, b2] side s2
  V(x+sx/4, y+sy/8, y+h−b1/2)
  V(x+w−sx/4, y+sy/8+b2/2, y+h−b1/2)
  H(x+sx/4+a1, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+a1/2, y+sy/8+b2/2, y+sy/8+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+b2/2)
  H(x+sx/4, x+w−sx/4−a2/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template н 3
size W1+W2+W3+1/2 ; max(H1, H2)+H3+1/8
let T = max(H1, H2)·sy
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8+b3, a2, T]
  m1 [x+sx/4+a2, y+sy/8+b3, a1, T] side s1
  m3 [x+sx/4+a2+a1, y+sy/8, a3, b3] side s2
  V(x+sx/4, y+sy/8, y+h−T/2)
  V(x+w−sx/4, y+sy/8+b3/2, y+h−T/2)
  H(x+sx/4+a2+a1, x+w−sx/4, y+h−T/2)
  V(x+sx/4+a2+a1/2, y+sy/8+b3/2, y+sy/8+b3)
  H(x+sx/4+a2+a1/2, x+sx/4+a2+a1, y+sy/8+b3/2)
  H(x+sx/4, x+w−sx/4−a3/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template о 3
size W1+max(W2, W3)+1/2 ; max(H1, H2)+H3+1/8
let T = max(H1, H2)·sy
let M = max(W2, W3)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+b3, a1, T] side s1
  m2 [x+sx/4+a1, y+sy/8+b3, M, T]
  m3 [x+sx/4+a1, y+sy/8, M, b3] side s2
  V(x+sx/4, y+sy/8, y+h−T/2)
  V(x+w−sx/4, y+sy/8+b3/2, y+h−T/2)
  V(x+sx/4+a1/2, y+sy/8+b3/2, y+sy/8+b3)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+b3/2)
  H(x+sx/4, x+w−sx/4−M/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror
)rows";
}
