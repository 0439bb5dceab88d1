// A function for the layers test to place in one layer and call from another.
namespace probe {
void calledAcross() {}
} // namespace probe
