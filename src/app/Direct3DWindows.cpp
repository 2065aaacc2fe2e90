// Qt's Windows platform asks Direct3D 9 which graphics adapter the machine has before it places a
// top-level window, only to move OpenGL windows to the screen of the adapter that draws them on
// machines with two. The program draws no OpenGL, and creating the Direct3D object loads the
// graphics driver: tens of milliseconds on Windows, and half the start-up under Wine without a
// graphics card. Linked into the program before the system's import library, this answer takes
// its place: no Direct3D 9, which Qt takes as no adapter to place a window for, and every window
// is placed where the system puts it.
#include <d3d9.h>

extern "C" IDirect3D9* WINAPI Direct3DCreate9(UINT)
{
    return nullptr;
}
