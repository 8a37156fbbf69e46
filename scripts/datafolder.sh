# Sourced by scripts/run and scripts/sample-company: the program's data
# folder outside the checkout. VRQ_DATA, else ${XDG_DATA_HOME:-~/.local/share}/vrq;
# its drive C: is <data>/drives/c and A: <data>/drives/a (VRQ_HOME tells the
# program so). Sets data (the folder) and program_folder (C:\KN, where the
# company list and the companies live) and makes the folders the program
# expects: C:\KN, C:\Windows (MRWLAPP.INI), C:\VRQDATA (the transfer
# archives) and A:, a floppy disk that is in its drive while the folder exists.
data=${VRQ_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/vrq}
mkdir -p "$data"
data=$(cd "$data" && pwd)
export VRQ_HOME=$data
program_folder=$data/drives/c/KN
mkdir -p "$program_folder" "$data/drives/c/Windows" "$data/drives/c/VRQDATA" "$data/drives/a"
