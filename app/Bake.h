#pragma once
// `pixelway bake`: runs the pixel-art conversion on a model file and records the result as one
// level of a part model under the content folder.

// argv[0] is "bake". Returns the exit code: 0 done, 2 bad arguments or bad input (nothing written).
int RunBake(int argc, char** argv);
