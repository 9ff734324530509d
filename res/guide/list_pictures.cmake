# cmake -DDIR=<folder> -DOUT=<file> -P list_pictures.cmake: the names of the
# PNG pictures in the folder, one a line, sorted.
file(GLOB pictures RELATIVE ${DIR} ${DIR}/*.png)
list(SORT pictures)
list(JOIN pictures "\n" text)
file(WRITE ${OUT} "${text}\n")
