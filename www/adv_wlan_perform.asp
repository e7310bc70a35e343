<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Wireless performance · <!--#echot device_name Router--></title>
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
  <a href="adv_wlan_perform.asp" aria-current="page">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Wireless performance</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="adv_wlan_perform.asp" autocomplete="off">
<input type="hidden" name="action" value="adv_wlan_perform">
<input type="hidden" name="html_response_page" value="adv_wlan_perform.asp">
<input type="hidden" name="wl_wme" value="<!--#echot wl_wme-->">
<div class="cards">
<section class="card">
  <h2>Radio</h2>
  <div class="fields">
    <label for="wl0_rate">Transmit rate</label>
    <select id="wl0_rate" name="wl0_rate">
      <option value="<!--#echot wl0_rate-->" label="<!--#echot wl0_rate-->" selected hidden></option>
      <option value="0" <!--#match wl0_rate 0 selected-->>Automatic</option>
      <option value="1000000" <!--#match wl0_rate 1000000 selected-->>1 Mbps</option>
      <option value="2000000" <!--#match wl0_rate 2000000 selected-->>2 Mbps</option>
      <option value="5500000" <!--#match wl0_rate 5500000 selected-->>5.5 Mbps</option>
      <option value="6000000" <!--#match wl0_rate 6000000 selected-->>6 Mbps</option>
      <option value="9000000" <!--#match wl0_rate 9000000 selected-->>9 Mbps</option>
      <option value="11000000" <!--#match wl0_rate 11000000 selected-->>11 Mbps</option>
      <option value="12000000" <!--#match wl0_rate 12000000 selected-->>12 Mbps</option>
      <option value="18000000" <!--#match wl0_rate 18000000 selected-->>18 Mbps</option>
      <option value="24000000" <!--#match wl0_rate 24000000 selected-->>24 Mbps</option>
      <option value="36000000" <!--#match wl0_rate 36000000 selected-->>36 Mbps</option>
      <option value="48000000" <!--#match wl0_rate 48000000 selected-->>48 Mbps</option>
      <option value="54000000" <!--#match wl0_rate 54000000 selected-->>54 Mbps</option>
    </select>
    <label for="wl0_plcphdr">Preamble</label>
    <select id="wl0_plcphdr" name="wl0_plcphdr">
      <option value="<!--#echot wl0_plcphdr-->" label="<!--#echot wl0_plcphdr-->" selected hidden></option>
      <option value="long" <!--#match wl0_plcphdr long selected-->>Long</option>
      <option value="short" <!--#match wl0_plcphdr short selected-->>Short</option>
    </select>
    <label for="wl0_wme">WMM</label>
    <select id="wl0_wme" name="wl0_wme">
      <option value="<!--#echot wl0_wme-->" label="<!--#echot wl0_wme-->" selected hidden></option>
      <option value="on" <!--#match wl0_wme on selected-->>On</option>
      <option value="off" <!--#match wl0_wme off selected-->>Off</option>
    </select>
  </div>
</section>
<section class="card">
  <h2>Timing</h2>
  <div class="fields">
    <label for="wl0_bcn">Beacon interval</label>
    <input type="text" id="wl0_bcn" name="wl0_bcn" value="<!--#echot wl0_bcn-->" inputmode="numeric" spellcheck="false">
    <p class="hint">time units of 1.024 ms</p>
    <label for="wl0_dtim">DTIM interval</label>
    <input type="text" id="wl0_dtim" name="wl0_dtim" value="<!--#echot wl0_dtim-->" inputmode="numeric" spellcheck="false">
    <p class="hint">beacons</p>
    <label for="wl0_rts">RTS threshold</label>
    <input type="text" id="wl0_rts" name="wl0_rts" value="<!--#echot wl0_rts-->" inputmode="numeric" spellcheck="false">
    <p class="hint">bytes</p>
    <label for="wl0_frag">Fragmentation threshold</label>
    <input type="text" id="wl0_frag" name="wl0_frag" value="<!--#echot wl0_frag-->" inputmode="numeric" spellcheck="false">
    <p class="hint">bytes</p>
  </div>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>
