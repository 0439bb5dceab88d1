// One source of a layer that includes the header a case of the layers test names, compiled with the
// include path of that layer.
#include ZELM_PROBE_HEADER
