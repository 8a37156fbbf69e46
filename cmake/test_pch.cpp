// The one file of the target that makes the test binaries' shared precompiled header.
