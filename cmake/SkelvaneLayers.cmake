# The layers, the one place they are written: the source folders from the lowest up, each
# with the folders it may include besides itself (all of them below it). The top-level
# CMakeLists.txt builds the folders in this order (each library links those whose headers it
# includes), and the layers check (tests/structure/layers.cmake) holds every listed source to
# the table. A new folder is added here.
# The lowest, footprint/, holds the measures that rest on the C library's and Qt's behaviour,
# system headers and all, so that the plain values above it need none.
set(skelvane_layers          footprint runes core casting reading printing seams system controls info shell fakes)
set(skelvane_layer_footprint "")
set(skelvane_layer_runes     footprint)
set(skelvane_layer_core      footprint runes)
set(skelvane_layer_casting   footprint runes core)
set(skelvane_layer_reading   footprint runes core casting)
set(skelvane_layer_printing  footprint runes core casting reading)
# The interfaces through which the outside world reaches the windows, on plain values.
set(skelvane_layer_seams     footprint runes core casting reading printing)
# The real seams: CUPS, Qt's dialogs, the desktop.
set(skelvane_layer_system    footprint runes core casting reading printing seams)
# The windows.
set(skelvane_layer_controls  footprint runes core casting reading printing)
set(skelvane_layer_info      footprint runes core casting reading printing seams controls)
set(skelvane_layer_shell     footprint runes core casting reading printing seams controls info)
# The fakes stand in for the seams, for the tests and the tools.
set(skelvane_layer_fakes     footprint runes core casting reading printing seams)
# The C library's and the system's own headers (<sys/mman.h>, <unistd.h>, <malloc.h>, ...)
# only where the program meets them; standard C++ and Qt headers anywhere.
set(skelvane_system_header_folders footprint system)
