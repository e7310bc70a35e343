<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Virtual servers · <!--#echot device_name Router--></title>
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
  <a href="adv_virtual.asp" aria-current="page">Virtual servers</a>
  <a href="adv_portforward.asp">Port forwarding</a>
  <a href="adv_filters_mac.asp">MAC filter</a>
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Virtual servers</h1>
<p class="intro">Virtual servers are the first 24 port forwarding rules: both pages edit the same rules.</p>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="adv_virtual.asp" autocomplete="off">
<input type="hidden" name="action" value="adv_virtual">
<input type="hidden" name="html_response_page" value="adv_virtual.asp">
<div class="cards">
<section class="card wide">
  <details open>
  <summary><h2>Rules</h2></summary>
  <p class="card-note">Each rule: <code>external ports&gt;client:internal ports,protocol,on|off,name,schedule</code>, for example <code>8080-8080&gt;192.168.0.10:8080-8080,TCP,on,web,Always</code>. An empty slot is unused; network set-up tools read the rules up to the first empty slot.</p>
  <div class="fields slots">
    <label for="forward_port0">1</label>
    <input type="text" id="forward_port0" name="forward_port0" value="<!--#echot forward_port0-->" class="mono" spellcheck="false">
    <label for="forward_port1">2</label>
    <input type="text" id="forward_port1" name="forward_port1" value="<!--#echot forward_port1-->" class="mono" spellcheck="false">
    <label for="forward_port2">3</label>
    <input type="text" id="forward_port2" name="forward_port2" value="<!--#echot forward_port2-->" class="mono" spellcheck="false">
    <label for="forward_port3">4</label>
    <input type="text" id="forward_port3" name="forward_port3" value="<!--#echot forward_port3-->" class="mono" spellcheck="false">
    <label for="forward_port4">5</label>
    <input type="text" id="forward_port4" name="forward_port4" value="<!--#echot forward_port4-->" class="mono" spellcheck="false">
    <label for="forward_port5">6</label>
    <input type="text" id="forward_port5" name="forward_port5" value="<!--#echot forward_port5-->" class="mono" spellcheck="false">
    <label for="forward_port6">7</label>
    <input type="text" id="forward_port6" name="forward_port6" value="<!--#echot forward_port6-->" class="mono" spellcheck="false">
    <label for="forward_port7">8</label>
    <input type="text" id="forward_port7" name="forward_port7" value="<!--#echot forward_port7-->" class="mono" spellcheck="false">
    <label for="forward_port8">9</label>
    <input type="text" id="forward_port8" name="forward_port8" value="<!--#echot forward_port8-->" class="mono" spellcheck="false">
    <label for="forward_port9">10</label>
    <input type="text" id="forward_port9" name="forward_port9" value="<!--#echot forward_port9-->" class="mono" spellcheck="false">
    <label for="forward_port10">11</label>
    <input type="text" id="forward_port10" name="forward_port10" value="<!--#echot forward_port10-->" class="mono" spellcheck="false">
    <label for="forward_port11">12</label>
    <input type="text" id="forward_port11" name="forward_port11" value="<!--#echot forward_port11-->" class="mono" spellcheck="false">
    <label for="forward_port12">13</label>
    <input type="text" id="forward_port12" name="forward_port12" value="<!--#echot forward_port12-->" class="mono" spellcheck="false">
    <label for="forward_port13">14</label>
    <input type="text" id="forward_port13" name="forward_port13" value="<!--#echot forward_port13-->" class="mono" spellcheck="false">
    <label for="forward_port14">15</label>
    <input type="text" id="forward_port14" name="forward_port14" value="<!--#echot forward_port14-->" class="mono" spellcheck="false">
    <label for="forward_port15">16</label>
    <input type="text" id="forward_port15" name="forward_port15" value="<!--#echot forward_port15-->" class="mono" spellcheck="false">
    <label for="forward_port16">17</label>
    <input type="text" id="forward_port16" name="forward_port16" value="<!--#echot forward_port16-->" class="mono" spellcheck="false">
    <label for="forward_port17">18</label>
    <input type="text" id="forward_port17" name="forward_port17" value="<!--#echot forward_port17-->" class="mono" spellcheck="false">
    <label for="forward_port18">19</label>
    <input type="text" id="forward_port18" name="forward_port18" value="<!--#echot forward_port18-->" class="mono" spellcheck="false">
    <label for="forward_port19">20</label>
    <input type="text" id="forward_port19" name="forward_port19" value="<!--#echot forward_port19-->" class="mono" spellcheck="false">
    <label for="forward_port20">21</label>
    <input type="text" id="forward_port20" name="forward_port20" value="<!--#echot forward_port20-->" class="mono" spellcheck="false">
    <label for="forward_port21">22</label>
    <input type="text" id="forward_port21" name="forward_port21" value="<!--#echot forward_port21-->" class="mono" spellcheck="false">
    <label for="forward_port22">23</label>
    <input type="text" id="forward_port22" name="forward_port22" value="<!--#echot forward_port22-->" class="mono" spellcheck="false">
    <label for="forward_port23">24</label>
    <input type="text" id="forward_port23" name="forward_port23" value="<!--#echot forward_port23-->" class="mono" spellcheck="false">
  </div>
  </details>
</section>
</div>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>
