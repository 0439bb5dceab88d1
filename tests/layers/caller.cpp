// A call made by a declaration written by hand, where an include of the other layer's header would
// not compile: only the compiled code shows which layer it reaches.
namespace probe {
void calledAcross();
} // namespace probe

void callAcross() { probe::calledAcross(); }
