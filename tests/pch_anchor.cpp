// Compiles the precompiled headers of the tests; no code of its own.
