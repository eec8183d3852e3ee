// Entry point of Torvik. The calculation core and the input helpers exist; the main window is
// the next piece of work, so for now the program says so instead of opening an empty window.
#include <cstdio>

int main() {
    std::puts("Torvik 1.3.0: the calculation core is built; the main window is not there yet.");
    return 0;
}
