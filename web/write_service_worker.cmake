# SPDX-License-Identifier: GPL-3.0-or-later
# cmake "-DFILES=A;B;..." -DSITE=DIR -DTEMPLATE=FILE -DOUTPUT=FILE -P write_service_worker.cmake
# Writes the service worker from its template: the site's files, relative to
# the site, and a version made of their contents.
set(listing "")
set(contents "")
foreach(file ${FILES})
  file(RELATIVE_PATH relative ${SITE} ${file})
  string(APPEND listing "  '${relative}',\n")
  file(SHA256 ${file} hash)
  string(APPEND contents "${relative} ${hash}\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${listing}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
