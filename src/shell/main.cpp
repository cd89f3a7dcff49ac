// Entry point of the viewer; arguments are ignored.
#include "shell/Application.h"

int main() {
    return runApplication();
}
