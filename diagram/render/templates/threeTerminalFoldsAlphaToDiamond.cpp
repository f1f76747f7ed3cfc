// Three-terminal folds α to ◆: a double-throw switch or rheostat X with the two-terminal elements
// hanging on its terminals, drawn as one two-terminal block.
#include "diagram/render/templates/templateTables.h"

// Returns the rows as one raw string literal. A string literal lives for the whole program, so the
// view stays valid after the call. Each template opens with its mark and member count. A size row
// gives width ; height in element units, then come the before rows and one block per entry mark.
// Member rows place m1, m2 and so on in boxes [x, y, a, b]. H, V and D rows draw horizontal wires,
// vertical wires and dots, taking their arguments in the same order as the h, v and dot calls of
// the couple code.
std::string_view threeTerminalFoldRowsAlphaToDiamond() {
    // In α the width W2+W1+0.75 is made of two sx/4 edge leads plus the sx/4 gap between the left
    // rail at x+sx/4 and m1 at x+sx/2. The extra 0.25 in height is the sy/8 margins above and
    // below the members, where the wires at y+sy/16 and y+h−sy/16 run. γ has no left lead and m1
    // starts at x, so it adds only 0.25. In ★, ▲ and ◆ the ∨ block is written out rather than
    // mirrored: the outer members swap columns as far(...) and m1 takes flip(s1), but m2 and m1
    // keep their left-to-right order.
    return R"rows(
template α 2
size W2+W1+0.75 ; max(H2, H1)+0.25
before
  H(x, x+sx/4, y+h/2)
  H(x+w−sx/4, x+w, y+h/2)
branch ∧
  m1 [x+sx/2, y+sy/8, a1, h−sy/4] side s1
  m2 [x+sx/2+a1, y+sy/8, a2, h−sy/4]
  V(x+sx/4, y+h/2, y+sy/16)
  H(x+sx/4, x+sx/2+a1/2, y+sy/16)
  V(x+sx/2+a1/2, y+sy/16, y+sy/8)
  V(x+sx/2, y+h/2, y+h−sy/16)
  V(x+w−sx/4, y+h/2, y+h−sy/16)
  H(x+sx/2, x+w−sx/4, y+h−sy/16)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ε 2
size W2+W1+0.5 ; H2+H1
before
  H(x, x+sx/4, y+h/2)
  H(x+w−sx/4, x+w, y+h/2)
branch ∧
  m1 [x+sx/4, y+b2, a1, b1] side s1
  m2 [x+sx/4+a1, y, a2, b2]
  V(x+sx/4, y+h/2, y+b2+b1/2)
  V(x+sx/4+a1/2, y+b2/2, y+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b2/2)
  V(x+sx/4+a1+a2, y+b2/2, y+b2+b1/2)
  H(x+sx/4+a1, x+sx/4+a1+a2, y+b2+b1/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template γ 2
size W2+W1+0.25 ; max(H2, H1)+0.25
branch ∧
  m1 [x, y+sy/8, a1, h−sy/4] side s1
  m2 [x+a1, y+sy/8, a2, h−sy/4]
  V(x+a1/2, y+sy/16, y+sy/8)
  H(x+a1/2, x+a1+a2, y+sy/16)
  V(x+a1+a2, y+sy/16, y+h/2)
  H(x+w−sx/4, x+w, y+h/2)
  D(x+a1+a2, y+h/2)
branch ∨ mirror

template ζ 3
size max(W2, W3)+W1+0.5 ; max(H2, H1)+H3
before
  H(x, x+sx/4, y+h/2)
  H(x+w−sx/4, x+w, y+h/2)
branch ∧
  m1 [x+sx/4, y+b3, a1, max(b1, b2)] side s1
  m3 [x+sx/4+a1, y, max(a2, a3), b3]
  m2 [x+sx/4+a1, y+b3, max(a2, a3), max(b1, b2)]
  V(x+sx/4, y+h/2, y+b3+max(b1, b2)/2)
  V(x+sx/4+a1/2, y+b3/2, y+b3)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b3/2)
  V(x+w−sx/4, y+b3/2, y+b3+max(b1, b2)/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template β 3
size W1+W2+W3+0.75 ; max(H1, max(H2, H3))+0.25
before
  H(x, x+sx/4, y+h/2)
  H(x+w−sx/4, x+w, y+h/2)
branch ∧
  m2 [x+sx/2, y+sy/8, a2, h−sy/4]
  m1 [x+sx/2+a2, y+sy/8, a1, h−sy/4] side s1
  m3 [x+sx/2+a2+a1, y+sy/8, a3, h−sy/4]
  V(x+sx/4, y+h/2, y+sy/16)
  V(x+sx/2, y+h/2, y+h−sy/16)
  V(x+sx/2+a2+a1/2, y+sy/16, y+sy/8)
  H(x+sx/4, x+sx/2+a2+a1/2, y+sy/16)
  V(x+w−sx/4, y+h/2, y+h−sy/16)
  H(x+sx/2, x+w−sx/4, y+h−sy/16)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ☆ 3
size W2+W3+W1+0.5 ; max(H2, H3)+H1
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, a2, max(b2, b3)]
  m1 [x+sx/4+a2, y+max(b2, b3), a1, b1] side s1
  m3 [x+sx/4+a2+a1, y, a3, max(b2, b3)]
  V(x+sx/4, y+max(b2, b3)/2, y+max(b2, b3)+b1/2)
  V(x+w−sx/4, y+max(b2, b3)/2, y+max(b2, b3)+b1/2)
  H(x+sx/4+a2, x+sx/4+a2+a1, y+max(b2, b3)/2)
  H(x+sx/4, x+sx/4+a2, y+max(b2, b3)+b1/2)
  H(x+w−sx/4, x+w−sx/4−a3, y+max(b2, b3)+b1/2)
  V(x+sx/4+a2+a1/2, y+max(b2, b3)/2, y+max(b2, b3))
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a2+a1/2, y+max(b2, b3)/2)
branch ∨ mirror

template △ 4
size max(W3, W2)+W4+W1+0.5 ; max(H3, H4)+max(H1, H2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, max(a2, a3), max(b3, b4)]
  m2 [x+sx/4, y+max(b3, b4), max(a2, a3), max(b1, b2)]
  m1 [x+sx/4+max(a2, a3), y+max(b3, b4), a1, max(b1, b2)] side s1
  m4 [x+sx/4+max(a2, a3)+a1, y, a4, max(b3, b4)]
  V(x+sx/4, y+max(b3, b4)/2, y+max(b3, b4)+max(b1, b2)/2)
  V(x+w−sx/4, y+max(b3, b4)/2, y+max(b3, b4)+max(b1, b2)/2)
  H(x+sx/4+max(a2, a3), x+sx/4+max(a2, a3)+a1, y+max(b3, b4)/2)
  H(x+w−sx/4, x+w−sx/4−a4, y+max(b3, b4)+max(b1, b2)/2)
  V(x+sx/4+max(a2, a3)+a1/2, y+max(b3, b4)/2, y+max(b3, b4))
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a2, a3)+a1/2, y+max(b3, b4)/2)
branch ∨ mirror

template ◇ 5
size max(W4, W2)+max(W5, W3)+W1+0.5 ; max(H4, H5)+max(max(H1, H2), H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y, max(a2, a4), max(b4, b5)]
  m2 [x+sx/4, y+max(b4, b5), max(a2, a4), max(b1, max(b2, b3))]
  m1 [x+sx/4+max(a2, a4), y+max(b4, b5), a1, max(b1, max(b2, b3))] side s1
  m5 [x+sx/4+max(a2, a4)+a1, y, max(a3, a5), max(b4, b5)]
  m3 [x+sx/4+max(a2, a4)+a1, y+max(b4, b5), max(a3, a5), max(b1, max(b2, b3))]
  V(x+sx/4, y+max(b4, b5)/2, y+max(b4, b5)+max(b1, max(b2, b3))/2)
  V(x+w−sx/4, y+max(b4, b5)/2, y+max(b4, b5)+max(b1, max(b2, b3))/2)
  H(x+sx/4+max(a2, a4), x+sx/4+max(a2, a4)+a1, y+max(b4, b5)/2)
  V(x+sx/4+max(a2, a4)+a1/2, y+max(b4, b5)/2, y+max(b4, b5))
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a2, a4)+a1/2, y+max(b4, b5)/2)
branch ∨ mirror

template ★ 4
size W3+W4+W1+W2+0.5 ; max(H3, H4)+H1+H2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, a3, max(b3, b4)]
  m2 [x+sx/4+a3, y+max(b3, b4), a2, b2]
  m1 [x+sx/4+a3+a2, y+max(b3, b4)+b2, a1, b1] side s1
  m4 [x+sx/4+a3+a2+a1, y, a4, max(b3, b4)]
  V(x+sx/4, y+max(b3, b4)/2, y+max(b3, b4)+b2+b1/2)
  V(x+w−sx/4, y+max(b3, b4)/2, y+max(b3, b4)+b2+b1/2)
  H(x+sx/4+a3, x+sx/4+a3+a2+a1, y+max(b3, b4)/2)
  V(x+sx/4+a3, y+max(b3, b4)/2, y+max(b3, b4)+b2/2)
  H(x+sx/4+a3+a2, x+sx/4+a3+a2+a1/2, y+max(b3, b4)+b2/2)
  V(x+sx/4+a3+a2+a1/2, y+max(b3, b4)+b2/2, y+max(b3, b4)+b2)
  H(x+sx/4, x+sx/4+a3+a2, y+max(b3, b4)+b2+b1/2)
  H(x+w−sx/4, x+w−sx/4−a4, y+max(b3, b4)+b2+b1/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a3, y+max(b3, b4)/2)
branch ∨
  far(m4) [x+sx/4, y, a4, max(b3, b4)]
  m2 [x+sx/4+a4, y+max(b3, b4), a2, b2]
  m1 [x+sx/4+a4+a2, y+max(b3, b4)+b2, a1, b1] side flip(s1)
  far(m3) [x+sx/4+a4+a2+a1, y, a3, max(b3, b4)]
  V(x+sx/4, y+max(b3, b4)/2, y+max(b3, b4)+b2+b1/2)
  V(x+w−sx/4, y+max(b3, b4)/2, y+max(b3, b4)+b2+b1/2)
  H(x+sx/4+a4, x+sx/4+a4+a2+a1, y+max(b3, b4)/2)
  V(x+sx/4+a4, y+max(b3, b4)/2, y+max(b3, b4)+b2/2)
  H(x+sx/4+a4+a2, x+sx/4+a4+a2+a1/2, y+max(b3, b4)+b2/2)
  V(x+sx/4+a4+a2+a1/2, y+max(b3, b4)+b2/2, y+max(b3, b4)+b2)
  H(x+sx/4, x+sx/4+a4+a2, y+max(b3, b4)+b2+b1/2)
  H(x+w−sx/4, x+w−sx/4−a3, y+max(b3, b4)+b2+b1/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a4, y+max(b3, b4)/2)

template ▲ 5
size max(W4, W3)+W5+W1+W2+0.5 ; max(H4, H5)+max(H1, H3)+H2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y, max(a3, a4), max(b4, b5)]
  m3 [x+sx/4, y+max(b4, b5)+b2, max(a3, a4), max(b1, b3)]
  m2 [x+sx/4+max(a3, a4), y+max(b4, b5), a2, b2]
  m1 [x+sx/4+max(a3, a4)+a2, y+max(b4, b5)+b2, a1, max(b1, b3)] side s1
  m5 [x+sx/4+max(a3, a4)+a2+a1, y, a5, max(b4, b5)]
  V(x+sx/4, y+max(b4, b5)/2, y+max(b4, b5)+b2+max(b1, b3)/2)
  V(x+w−sx/4, y+max(b4, b5)/2, y+max(b4, b5)+b2+max(b1, b3)/2)
  H(x+sx/4+max(a3, a4), x+sx/4+max(a3, a4)+a2+a1, y+max(b4, b5)/2)
  V(x+sx/4+max(a3, a4), y+max(b4, b5)/2, y+max(b4, b5)+b2/2)
  H(x+sx/4+max(a3, a4)+a2, x+sx/4+max(a3, a4)+a2+a1/2, y+max(b4, b5)+b2/2)
  H(x+sx/4+max(a3, a4), x+sx/4+max(a3, a4)+a2, y+max(b4, b5)+b2+max(b1, b3)/2)
  V(x+sx/4+max(a3, a4)+a2+a1/2, y+max(b4, b5)+b2/2, y+max(b4, b5)+b2)
  H(x+w−sx/4, x+w−sx/4−a5, y+max(b4, b5)+b2+max(b1, b3)/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a3, a4), y+max(b4, b5)/2)
branch ∨
  far(m5) [x+sx/4, y, a5, max(b4, b5)]
  m2 [x+sx/4+a5, y+max(b4, b5), a2, b2]
  m1 [x+sx/4+a5+a2, y+max(b4, b5)+b2, a1, max(b1, b3)] side flip(s1)
  far(m4) [x+sx/4+a5+a2+a1, y, max(a3, a4), max(b4, b5)]
  far(m3) [x+sx/4+a5+a2+a1, y+max(b4, b5)+b2, max(a3, a4), max(b1, b3)]
  V(x+sx/4, y+max(b4, b5)/2, y+max(b4, b5)+b2+max(b1, b3)/2)
  V(x+w−sx/4, y+max(b4, b5)/2, y+max(b4, b5)+b2+max(b1, b3)/2)
  H(x+sx/4+a5, x+sx/4+a5+a2+a1, y+max(b4, b5)/2)
  V(x+sx/4+a5, y+max(b4, b5)/2, y+max(b4, b5)+b2/2)
  H(x+sx/4+a5+a2, x+sx/4+a5+a2+a1/2, y+max(b4, b5)+b2/2)
  V(x+sx/4+a5+a2+a1/2, y+max(b4, b5)+b2/2, y+max(b4, b5)+b2)
  H(x+sx/4, x+sx/4+a5+a2, y+max(b4, b5)+b2+max(b1, b3)/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a5, y+max(b4, b5)/2)

template ◆ 6
size max(W5, W3)+max(W6, W4)+W1+W2+0.5 ; max(H5, H6)+max(max(H1, H3), H4)+H2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m5 [x+sx/4, y, max(a3, a5), max(b5, b6)]
  m3 [x+sx/4, y+max(b5, b6)+b2, max(a3, a5), max(b1, max(b3, b4))]
  m2 [x+sx/4+max(a3, a5), y+max(b5, b6), a2, b2]
  m1 [x+sx/4+max(a3, a5)+a2, y+max(b5, b6)+b2, a1, max(b1, max(b3, b4))] side s1
  m6 [x+sx/4+max(a3, a5)+a2+a1, y, max(a4, a6), max(b5, b6)]
  m4 [x+sx/4+max(a3, a5)+a2+a1, y+max(b5, b6)+b2, max(a4, a6), max(b1, max(b3, b4))]
  V(x+sx/4, y+max(b5, b6)/2, y+max(b5, b6)+b2+max(b1, max(b3, b4))/2)
  V(x+w−sx/4, y+max(b5, b6)/2, y+max(b5, b6)+b2+max(b1, max(b3, b4))/2)
  H(x+sx/4+max(a3, a5), x+sx/4+max(a3, a5)+a2+a1, y+max(b5, b6)/2)
  V(x+sx/4+max(a3, a5), y+max(b5, b6)/2, y+max(b5, b6)+b2/2)
  H(x+sx/4+max(a3, a5)+a2, x+sx/4+max(a3, a5)+a2+a1/2, y+max(b5, b6)+b2/2)
  V(x+sx/4+max(a3, a5)+a2+a1/2, y+max(b5, b6)+b2/2, y+max(b5, b6)+b2)
  H(x+sx/4+max(a3, a5), x+sx/4+max(a3, a5)+a2, y+max(b5, b6)+b2+max(b1, max(b3, b4))/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a3, a5), y+max(b5, b6)/2)
branch ∨
  far(m6) [x+sx/4, y, max(a4, a6), max(b5, b6)]
  far(m4) [x+sx/4, y+max(b5, b6)+b2, max(a4, a6), max(b1, max(b3, b4))]
  m2 [x+sx/4+max(a4, a6), y+max(b5, b6), a2, b2]
  m1 [x+sx/4+max(a4, a6)+a2, y+max(b5, b6)+b2, a1, max(b1, max(b3, b4))] side flip(s1)
  far(m5) [x+sx/4+max(a4, a6)+a2+a1, y, max(a3, a5), max(b5, b6)]
  far(m3) [x+sx/4+max(a4, a6)+a2+a1, y+max(b5, b6)+b2, max(a3, a5), max(b1, max(b3, b4))]
  V(x+sx/4, y+max(b5, b6)/2, y+max(b5, b6)+b2+max(b1, max(b3, b4))/2)
  V(x+w−sx/4, y+max(b5, b6)/2, y+max(b5, b6)+b2+max(b1, max(b3, b4))/2)
  H(x+sx/4+max(a4, a6), x+sx/4+max(a4, a6)+a2+a1, y+max(b5, b6)/2)
  V(x+sx/4+max(a4, a6), y+max(b5, b6)/2, y+max(b5, b6)+b2/2)
  H(x+sx/4+max(a4, a6)+a2, x+sx/4+max(a4, a6)+a2+a1/2, y+max(b5, b6)+b2/2)
  V(x+sx/4+max(a4, a6)+a2+a1/2, y+max(b5, b6)+b2/2, y+max(b5, b6)+b2)
  H(x+sx/4+max(a4, a6), x+sx/4+max(a4, a6)+a2, y+max(b5, b6)+b2+max(b1, max(b3, b4))/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a4, a6), y+max(b5, b6)/2)
)rows";
}
