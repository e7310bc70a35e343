<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Please wait · <!--#echot device_name Router--></title>
<link rel="icon" href="/favicon.svg" type="image/svg+xml">
<link rel="stylesheet" href="/style.css">
<script src="/result.js" defer></script>
</head>
<body>
<header class="topbar">
  <div class="brand">
    <span class="logo" aria-hidden="true"></span>
    <span class="device" id="device-name"><!--#echot device_name Router--></span>
    <span class="model"><!--#echot model_name--></span>
  </div>
  <div class="topbar-info">Firmware <!--#echot firmware_version--></div>
</header>
<div class="layout">
<nav class="sidebar" aria-label="Sections">
  <a href="index.asp">Status</a>
</nav>
<main>
<section class="card result">
  <h2>Please wait</h2>
  <div class="body">
    <p id="message"><!--#echot html_response_message--></p>
    <p id="error-message"><!--#echot html_response_error_message--></p>
    <p class="countdown" id="countdown" data-seconds="<!--#echot result_timer-->" hidden>Returning in <span class="seconds"></span> seconds.</p>
    <p><a class="button" id="return" href="./<!--#echot html_response_return_page index.asp-->">Back</a></p>
  </div>
</section>
</main>
</div>
</body>
</html>
