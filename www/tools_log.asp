<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Log settings · <!--#echot device_name Router--></title>
<link rel="icon" href="/favicon.svg" type="image/svg+xml">
<link rel="stylesheet" href="/style.css">
<script src="/forms.js" defer></script>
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
  <p class="nav-group">Setup</p>
  <a href="wan.asp">Internet</a>
  <a href="lan.asp">LAN and DHCP</a>
  <p class="nav-group">Advanced</p>
  <a href="adv_virtual.asp">Virtual servers</a>
  <a href="adv_portforward.asp">Port forwarding</a>
  <a href="adv_filters_mac.asp">MAC filter</a>
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp" aria-current="page">Log settings</a>
</nav>
<main>
<h1>Log settings</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="tools_log.asp" autocomplete="off">
<input type="hidden" name="action" value="st_log_setting">
<input type="hidden" name="html_response_page" value="tools_log.asp">
<div class="cards">
<section class="card">
  <h2>What to log</h2>
  <div class="fields">
    <label for="log_system_activity">System activity</label>
    <span class="check"><input type="hidden" name="log_system_activity" value=""><input type="checkbox" id="log_system_activity" name="log_system_activity" value="1" <!--#match log_system_activity 1 checked-->></span>
    <label for="log_debug_information">Debug information</label>
    <span class="check"><input type="hidden" name="log_debug_information" value=""><input type="checkbox" id="log_debug_information" name="log_debug_information" value="1" <!--#match log_debug_information 1 checked-->></span>
    <label for="log_attacks">Attacks</label>
    <span class="check"><input type="hidden" name="log_attacks" value=""><input type="checkbox" id="log_attacks" name="log_attacks" value="1" <!--#match log_attacks 1 checked-->></span>
    <label for="log_dropped_packets">Dropped packets</label>
    <span class="check"><input type="hidden" name="log_dropped_packets" value=""><input type="checkbox" id="log_dropped_packets" name="log_dropped_packets" value="1" <!--#match log_dropped_packets 1 checked-->></span>
    <label for="log_notice">Notices</label>
    <span class="check"><input type="hidden" name="log_notice" value=""><input type="checkbox" id="log_notice" name="log_notice" value="1" <!--#match log_notice 1 checked-->></span>
    <label for="log_level">Log level</label>
    <input type="text" id="log_level" name="log_level" value="<!--#echot log_level-->" spellcheck="false">
  </div>
</section>
<section class="card">
  <h2>Log by e-mail</h2>
  <div class="fields">
    <label for="log_email_server">Mail server</label>
    <input type="text" id="log_email_server" name="log_email_server" value="<!--#echot log_email_server-->" spellcheck="false">
    <label for="log_email_sender">E-mail address</label>
    <input type="text" id="log_email_sender" name="log_email_sender" value="<!--#echot log_email_sender-->" spellcheck="false">
  </div>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>
