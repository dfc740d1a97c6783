// A module without the office binding's entry.
extern "C" int KdSomethingElse() {
    return 0;
}
