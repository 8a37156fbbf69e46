// The one file of the target that makes the libraries' shared precompiled header.
