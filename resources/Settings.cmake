set(TIDEWATER_MAP_HOST "maps.example.com" CACHE STRING "The host of the map service")
set(TIDEWATER_WEB_HOST "www.example.com" CACHE STRING "The host of the maker's web site")
set(TIDEWATER_SUPPORT_EMAIL "support@example.com" CACHE STRING "Where feedback mail goes")
set(TIDEWATER_THIRD_MAILER "application/x-vnd.Scooby" CACHE STRING
    "The signature of the third e-mail program on offer")
