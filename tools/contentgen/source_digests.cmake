# Writes cg_sources.cpp: a digest of every source file of contentgen, so that the generator can
# tell which generated files the code behind them changed for (see cg_common.h). Run by CMake:
#   cmake -DSRC=<tools/contentgen> -DOUT=<file> -P source_digests.cmake
# The output is rewritten only when a digest changes.
file(GLOB files RELATIVE ${SRC} ${SRC}/*.cpp ${SRC}/*.h)
list(SORT files)
set(text "// Generated at build time by source_digests.cmake: a digest of each source file of contentgen.\n")
string(APPEND text "#include \"tools/contentgen/cg_common.h\"\n\nconst cg_source cg_sources[] = {\n")
set(count 0)
foreach(f ${files})
  file(SHA256 ${SRC}/${f} sum)
  string(SUBSTRING ${sum} 0 16 sum)
  string(APPEND text "    {\"${f}\", 0x${sum}ull},\n")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND text "};\nconst size_t cg_sources_count = ${count};\n")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
