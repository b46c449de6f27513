# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DDESKTOP_ENTRY=FILE -DOUTPUT=FILE -P write_manifest.cmake
# Writes the web app manifest with the name and the description (Comment) of
# the desktop entry.
file(STRINGS ${DESKTOP_ENTRY} name REGEX "^Name=" ENCODING UTF-8)
file(STRINGS ${DESKTOP_ENTRY} comment REGEX "^Comment=" ENCODING UTF-8)
string(REGEX REPLACE "^Name=" "" name "${name}")
string(REGEX REPLACE "^Comment=" "" comment "${comment}")
foreach(text name comment)
  string(REPLACE "\\" "\\\\" ${text} "${${text}}")
  string(REPLACE "\"" "\\\"" ${text} "${${text}}")
endforeach()
file(WRITE ${OUTPUT} "{
  \"name\": \"${name}\",
  \"description\": \"${comment}\",
  \"lang\": \"fr\",
  \"start_url\": \"./index.html\",
  \"scope\": \"./\",
  \"display\": \"standalone\",
  \"background_color\": \"#efefef\",
  \"theme_color\": \"#efefef\",
  \"icons\": [
    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},
    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},
    {\"src\": \"icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"}
  ]
}
")
