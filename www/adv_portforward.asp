<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Port forwarding · <!--#echot device_name Router--></title>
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
  <a href="adv_portforward.asp" aria-current="page">Port forwarding</a>
  <a href="adv_filters_mac.asp">MAC filter</a>
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Port forwarding</h1>
<p class="intro">Rules 1 to 24 are also the virtual servers. The firewall entries derived from the rules are kept as they are.</p>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="adv_portforward.asp" autocomplete="off">
<input type="hidden" name="action" value="adv_portforward">
<input type="hidden" name="html_response_page" value="adv_portforward.asp">
<input type="hidden" name="fw_forward_port0" value="<!--#echot fw_forward_port0-->">
<input type="hidden" name="fw_forward_port1" value="<!--#echot fw_forward_port1-->">
<input type="hidden" name="fw_forward_port2" value="<!--#echot fw_forward_port2-->">
<input type="hidden" name="fw_forward_port3" value="<!--#echot fw_forward_port3-->">
<input type="hidden" name="fw_forward_port4" value="<!--#echot fw_forward_port4-->">
<input type="hidden" name="fw_forward_port5" value="<!--#echot fw_forward_port5-->">
<input type="hidden" name="fw_forward_port6" value="<!--#echot fw_forward_port6-->">
<input type="hidden" name="fw_forward_port7" value="<!--#echot fw_forward_port7-->">
<input type="hidden" name="fw_forward_port8" value="<!--#echot fw_forward_port8-->">
<input type="hidden" name="fw_forward_port9" value="<!--#echot fw_forward_port9-->">
<input type="hidden" name="fw_forward_port10" value="<!--#echot fw_forward_port10-->">
<input type="hidden" name="fw_forward_port11" value="<!--#echot fw_forward_port11-->">
<input type="hidden" name="fw_forward_port12" value="<!--#echot fw_forward_port12-->">
<input type="hidden" name="fw_forward_port13" value="<!--#echot fw_forward_port13-->">
<input type="hidden" name="fw_forward_port14" value="<!--#echot fw_forward_port14-->">
<input type="hidden" name="fw_forward_port15" value="<!--#echot fw_forward_port15-->">
<input type="hidden" name="fw_forward_port16" value="<!--#echot fw_forward_port16-->">
<input type="hidden" name="fw_forward_port17" value="<!--#echot fw_forward_port17-->">
<input type="hidden" name="fw_forward_port18" value="<!--#echot fw_forward_port18-->">
<input type="hidden" name="fw_forward_port19" value="<!--#echot fw_forward_port19-->">
<input type="hidden" name="fw_forward_port20" value="<!--#echot fw_forward_port20-->">
<input type="hidden" name="fw_forward_port21" value="<!--#echot fw_forward_port21-->">
<input type="hidden" name="fw_forward_port22" value="<!--#echot fw_forward_port22-->">
<input type="hidden" name="fw_forward_port23" value="<!--#echot fw_forward_port23-->">
<input type="hidden" name="fw_forward_port24" value="<!--#echot fw_forward_port24-->">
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
    <label for="forward_port24">25</label>
    <input type="text" id="forward_port24" name="forward_port24" value="<!--#echot forward_port24-->" class="mono" spellcheck="false">
    <label for="forward_port25">26</label>
    <input type="text" id="forward_port25" name="forward_port25" value="<!--#echot forward_port25-->" class="mono" spellcheck="false">
    <label for="forward_port26">27</label>
    <input type="text" id="forward_port26" name="forward_port26" value="<!--#echot forward_port26-->" class="mono" spellcheck="false">
    <label for="forward_port27">28</label>
    <input type="text" id="forward_port27" name="forward_port27" value="<!--#echot forward_port27-->" class="mono" spellcheck="false">
    <label for="forward_port28">29</label>
    <input type="text" id="forward_port28" name="forward_port28" value="<!--#echot forward_port28-->" class="mono" spellcheck="false">
    <label for="forward_port29">30</label>
    <input type="text" id="forward_port29" name="forward_port29" value="<!--#echot forward_port29-->" class="mono" spellcheck="false">
    <label for="forward_port30">31</label>
    <input type="text" id="forward_port30" name="forward_port30" value="<!--#echot forward_port30-->" class="mono" spellcheck="false">
    <label for="forward_port31">32</label>
    <input type="text" id="forward_port31" name="forward_port31" value="<!--#echot forward_port31-->" class="mono" spellcheck="false">
    <label for="forward_port32">33</label>
    <input type="text" id="forward_port32" name="forward_port32" value="<!--#echot forward_port32-->" class="mono" spellcheck="false">
    <label for="forward_port33">34</label>
    <input type="text" id="forward_port33" name="forward_port33" value="<!--#echot forward_port33-->" class="mono" spellcheck="false">
    <label for="forward_port34">35</label>
    <input type="text" id="forward_port34" name="forward_port34" value="<!--#echot forward_port34-->" class="mono" spellcheck="false">
    <label for="forward_port35">36</label>
    <input type="text" id="forward_port35" name="forward_port35" value="<!--#echot forward_port35-->" class="mono" spellcheck="false">
    <label for="forward_port36">37</label>
    <input type="text" id="forward_port36" name="forward_port36" value="<!--#echot forward_port36-->" class="mono" spellcheck="false">
    <label for="forward_port37">38</label>
    <input type="text" id="forward_port37" name="forward_port37" value="<!--#echot forward_port37-->" class="mono" spellcheck="false">
    <label for="forward_port38">39</label>
    <input type="text" id="forward_port38" name="forward_port38" value="<!--#echot forward_port38-->" class="mono" spellcheck="false">
    <label for="forward_port39">40</label>
    <input type="text" id="forward_port39" name="forward_port39" value="<!--#echot forward_port39-->" class="mono" spellcheck="false">
    <label for="forward_port40">41</label>
    <input type="text" id="forward_port40" name="forward_port40" value="<!--#echot forward_port40-->" class="mono" spellcheck="false">
    <label for="forward_port41">42</label>
    <input type="text" id="forward_port41" name="forward_port41" value="<!--#echot forward_port41-->" class="mono" spellcheck="false">
    <label for="forward_port42">43</label>
    <input type="text" id="forward_port42" name="forward_port42" value="<!--#echot forward_port42-->" class="mono" spellcheck="false">
    <label for="forward_port43">44</label>
    <input type="text" id="forward_port43" name="forward_port43" value="<!--#echot forward_port43-->" class="mono" spellcheck="false">
    <label for="forward_port44">45</label>
    <input type="text" id="forward_port44" name="forward_port44" value="<!--#echot forward_port44-->" class="mono" spellcheck="false">
    <label for="forward_port45">46</label>
    <input type="text" id="forward_port45" name="forward_port45" value="<!--#echot forward_port45-->" class="mono" spellcheck="false">
    <label for="forward_port46">47</label>
    <input type="text" id="forward_port46" name="forward_port46" value="<!--#echot forward_port46-->" class="mono" spellcheck="false">
    <label for="forward_port47">48</label>
    <input type="text" id="forward_port47" name="forward_port47" value="<!--#echot forward_port47-->" class="mono" spellcheck="false">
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
